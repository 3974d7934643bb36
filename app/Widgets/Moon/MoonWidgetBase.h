// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Moon/MoonWidgetViewModel.h"

#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The moon tile's item: it owns the tile's view model and hands it a new sun-and-moon record
// only when the record changed and has a day length (MoonWidgetViewModel::PassesOn); the time
// unit on every set. The validity flag and the status message stay here: they choose between
// the data view and "MOON DATA UNAVAILABLE". MoonWidget.qml is its layout.
class MoonWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the record (vm.SunMoonPoint), its validity flag, the status message shown while it
    // is not valid, and the clock format (null while unset).
    Q_PROPERTY(QVariant sunMoonPoint READ sunMoonPoint WRITE setSunMoonPoint NOTIFY sunMoonPointChanged)
    Q_PROPERTY(bool isSunMoonPointValid READ isSunMoonPointValid WRITE setIsSunMoonPointValid NOTIFY isSunMoonPointValidChanged)
    Q_PROPERTY(QString sunMoonStatusMessage READ sunMoonStatusMessage WRITE setSunMoonStatusMessage NOTIFY sunMoonStatusMessageChanged)
    Q_PROPERTY(QVariant timeUnit READ timeUnit WRITE setTimeUnit NOTIFY timeUnitChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::MoonWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit MoonWidgetBase(QQuickItem *parent = nullptr);

    QVariant sunMoonPoint() const { return m_sunMoonPoint; }
    void setSunMoonPoint(const QVariant &value);
    bool isSunMoonPointValid() const { return m_isValid; }
    void setIsSunMoonPointValid(bool value);
    QString sunMoonStatusMessage() const { return m_statusMessage; }
    void setSunMoonStatusMessage(const QString &value);
    QVariant timeUnit() const { return m_timeUnit; }
    void setTimeUnit(const QVariant &value);
    MoonWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void sunMoonPointChanged();
    void isSunMoonPointValidChanged();
    void sunMoonStatusMessageChanged();
    void timeUnitChanged();

private:
    std::shared_ptr<MoonWidgetViewModel> m_viewModel;
    QVariant m_sunMoonPoint;
    bool m_isValid = false;
    QString m_statusMessage = QStringLiteral("");
    QVariant m_timeUnit;
};

} // namespace Corvanel::Weather::Widgets
