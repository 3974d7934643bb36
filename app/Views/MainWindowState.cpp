// SPDX-License-Identifier: MIT
#include "app/Views/MainWindowState.h"

#include "app/Views/WindowIcon.h"
#include "app/Views/WindowStyle.h"

#include <QGuiApplication>

namespace Corvanel::Weather::Views {

MainWindowState::MainWindowState(QObject *parent) : MainWindowState(CreateWindowTransparency(), parent) {}

MainWindowState::MainWindowState(std::unique_ptr<IWindowTransparency> transparency, QObject *parent)
    : QObject(parent), m_transparency(std::move(transparency)),
      m_viewModel(std::make_shared<ViewModels::MainWindowViewModel>())
{
}

MainWindowState::~MainWindowState() = default;

void MainWindowState::setPreferences(Stores::PreferencesStore *preferences)
{
    if (preferences == this->preferences())
        return;
    QObject::disconnect(m_styleConnection);
    std::shared_ptr<Stores::PreferencesStore> store;
    if (preferences)
        store = std::static_pointer_cast<Stores::PreferencesStore>(preferences->weak_from_this().lock());
    m_viewModel->SetPreferencesStore(store);
    // The window is never rebuilt, so kiosk mode is decided by the first preferences it sees.
    if (store && !m_decided) {
        m_settings = MainWindowSettings::For(store->IsDesktopMode());
        m_decided = true;
    }
    if (store) {
        m_styleConnection = connect(store.get(), &Stores::PreferencesStore::SelectedWindowStyleChanged, this,
                                    &MainWindowState::ApplyWindowStyle);
    }
    emit settingsChanged();
    ApplyWindowStyle();
}

void MainWindowState::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    m_window = window;
    if (m_window)
        m_window->setIcon(WindowIcon::FromIcoFile(m_settings.IconFile));
    emit windowChanged();
    ApplyWindowStyle();
}

int MainWindowState::flags() const
{
    Qt::WindowFlags flags = Qt::Window;
    if (m_settings.Frameless)
        flags |= Qt::FramelessWindowHint;
    return static_cast<int>(flags);
}

int MainWindowState::visibility() const
{
    return m_settings.Maximized ? QWindow::Maximized : QWindow::Windowed;
}

bool MainWindowState::hasNativeMenu() const
{
    // Only macOS has an application menu bar outside the window.
    return QGuiApplication::platformName() == u"cocoa";
}

void MainWindowState::Show()
{
    if (!m_window)
        return;
    if (m_settings.Maximized) {
        // The geometry first: a window manager that maximises the window takes it from there.
        FollowScreen(m_window->screen());
        connect(m_window.data(), &QWindow::screenChanged, this, &MainWindowState::FollowScreen, Qt::UniqueConnection);
    }
    m_window->setVisibility(static_cast<QWindow::Visibility>(visibility()));
}

void MainWindowState::FollowScreen(QScreen *screen)
{
    QObject::disconnect(m_screenGeometryConnection);
    if (screen)
        m_screenGeometryConnection = connect(screen, &QScreen::geometryChanged, this, &MainWindowState::CoverScreen);
    CoverScreen();
}

void MainWindowState::CoverScreen()
{
    if (!m_window || !m_window->screen())
        return;
    // A platform that maximises the window itself keeps a maximised window where it is: the
    // state is asked for again around the new geometry.
    const Qt::WindowStates states = m_window->windowStates();
    if (states != Qt::WindowNoState)
        m_window->setWindowStates(Qt::WindowNoState);
    m_window->setGeometry(m_window->screen()->geometry());
    if (states != Qt::WindowNoState)
        m_window->setWindowStates(states);
}

void MainWindowState::ApplyWindowStyle()
{
    const auto &preferences = m_viewModel->PreferencesStore();
    if (!preferences)
        return;
    const WindowStyle style = WindowStyleFor(preferences->SelectedWindowStyle(), preferences->IsRaspberryPi());
    const TransparencyLevel granted = m_transparency->Apply(m_window, style.Hint);
    // An opaque surface unless the platform really lets the desktop through.
    const QColor surface = style.TransparentBackground && granted != TransparencyLevel::None ? QColor(Qt::transparent)
                                                                                             : QColor(Qt::black);
    if (surface != m_surfaceColor) {
        m_surfaceColor = surface;
        emit styleChanged();
    }
    // Only a new level is reported; otherwise the flag keeps what the store's setter gave it.
    if (granted != m_actualLevel) {
        m_actualLevel = granted;
        preferences->SetIsTransparencyEnabled(granted != TransparencyLevel::None);
    }
}

} // namespace Corvanel::Weather::Views
