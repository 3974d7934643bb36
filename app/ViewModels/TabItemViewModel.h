// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Base/ViewModelBase.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

namespace Corvanel::Weather::ViewModels {

// One tab of the main menu. Its page view model is asked of the creator the first time Content
// is read, never before, and then kept; a null answer is asked again at the next read.
class TabItemViewModel : public Corvanel::Weather::ViewModels::ViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text CONSTANT FINAL)
    Q_PROPERTY(QString IconPath READ IconPath CONSTANT FINAL)
    Q_PROPERTY(bool IsEnabled READ IsEnabled CONSTANT FINAL)
    TAVELO_PROPERTY(bool, IsVisible, true)
    TAVELO_PROPERTY(bool, ShowTextToolTips, false)
    // Stored without an announcement; the signal exists only so that bindings accept it.
    Q_PROPERTY(bool FillEntireSvg READ FillEntireSvg WRITE SetFillEntireSvg NOTIFY FillEntireSvgChanged FINAL)
    // Made on the first read and kept for the run, so bindings read it once.
    Q_PROPERTY(Corvanel::Weather::ViewModels::ViewModelBase* Content READ qmlContent CONSTANT FINAL)

public:
    // A view-model type (its meta-object) to the container's page view model, or null.
    using ViewModelCreator = std::function<std::shared_ptr<ViewModelBase>(const QMetaObject *)>;

    TabItemViewModel(QString text, ViewModelCreator viewModelCreator,
                     const QMetaObject *viewModelType, QString iconPath, bool showTextToolTips,
                     bool fillEntireSvg, bool isEnabled, bool isVisible);

    const QMetaObject *ViewModelType() const { return _viewModelType; }
    const QString &Text() const { return _text; }
    const QString &IconPath() const { return _iconPath; }
    bool IsEnabled() const { return _isEnabled; }
    bool FillEntireSvg() const { return _fillEntireSvg; }
    void SetFillEntireSvg(bool value) { _fillEntireSvg = value; }

    const std::shared_ptr<ViewModelBase> &Content();

Q_SIGNALS:
    void FillEntireSvgChanged();

private:
    ViewModelBase *qmlContent() { return Content().get(); }

    ViewModelCreator _viewModelCreator;
    const QMetaObject *_viewModelType;
    QString _text;
    QString _iconPath;
    bool _isEnabled;
    bool _fillEntireSvg;
    std::shared_ptr<ViewModelBase> _content;
};

} // namespace Corvanel::Weather::ViewModels
