// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/ViewModels/MainWindowViewModel.h"
#include "app/Views/IWindowTransparency.h"
#include "app/Views/MainWindowSettings.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Views {

// The main window's settings for its layout: size, title, icon and kiosk mode, decided once
// from the first preferences it is given, and the window style, applied to `window` through
// the platform at once and after every change of the selected style. When the platform grants
// a new transparency level, the preferences' transparency flag follows it. The preferences
// reach it through the window's own view model, which it makes and keeps.
class MainWindowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvanel::Weather::Stores::PreferencesStore *preferences READ preferences WRITE setPreferences NOTIFY
                   settingsChanged)
    Q_PROPERTY(Corvanel::Weather::ViewModels::MainWindowViewModel *viewModel READ viewModel CONSTANT)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int referenceWidth READ referenceWidth CONSTANT)
    Q_PROPERTY(int referenceHeight READ referenceHeight CONSTANT)
    Q_PROPERTY(int minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(int minimumHeight READ minimumHeight CONSTANT)
    Q_PROPERTY(int flags READ flags NOTIFY settingsChanged)
    Q_PROPERTY(int visibility READ visibility NOTIFY settingsChanged)
    Q_PROPERTY(bool moveOnLeftPress READ moveOnLeftPress NOTIFY settingsChanged)
    Q_PROPERTY(QColor surfaceColor READ surfaceColor NOTIFY styleChanged)
    Q_PROPERTY(bool hasNativeMenu READ hasNativeMenu CONSTANT)

public:
    explicit MainWindowState(QObject *parent = nullptr);
    // For tests: the platform side.
    MainWindowState(std::unique_ptr<IWindowTransparency> transparency, QObject *parent = nullptr);
    ~MainWindowState() override;

    Stores::PreferencesStore *preferences() const { return m_viewModel->PreferencesStore().get(); }
    // The store is taken shared (the container holds it); one held by no shared pointer counts as none.
    void setPreferences(Stores::PreferencesStore *preferences);
    ViewModels::MainWindowViewModel *viewModel() const { return m_viewModel.get(); }
    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);

    QString title() const { return m_settings.Title; }
    int referenceWidth() const { return m_settings.Size.width(); }
    int referenceHeight() const { return m_settings.Size.height(); }
    int minimumWidth() const { return m_settings.MinimumSize.width(); }
    int minimumHeight() const { return m_settings.MinimumSize.height(); }
    int flags() const;
    int visibility() const;
    bool moveOnLeftPress() const { return m_settings.MoveOnLeftPress; }
    QColor surfaceColor() const { return m_surfaceColor; }
    bool hasNativeMenu() const;

    // Shows the window as its settings say. A kiosk window is also given the whole of its
    // screen, then and whenever that screen or its geometry changes: without a window manager
    // nothing grants the maximised hint, and the window would stay at its reference size.
    void Show();

signals:
    void settingsChanged();
    void windowChanged();
    void styleChanged();

private:
    void ApplyWindowStyle();
    void FollowScreen(QScreen *screen);
    void CoverScreen();

    std::unique_ptr<IWindowTransparency> m_transparency;
    std::shared_ptr<ViewModels::MainWindowViewModel> m_viewModel;
    QPointer<QWindow> m_window;
    MainWindowSettings m_settings = MainWindowSettings::For(true);
    bool m_decided = false;
    TransparencyLevel m_actualLevel = TransparencyLevel::None;
    QColor m_surfaceColor = Qt::black;
    QMetaObject::Connection m_styleConnection;
    QMetaObject::Connection m_screenGeometryConnection;
};

} // namespace Corvanel::Weather::Views
