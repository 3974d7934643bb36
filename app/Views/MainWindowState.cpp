// SPDX-License-Identifier: MIT
#include "app/Views/MainWindowState.h"

#include "app/Views/WindowStyle.h"

#include <QGuiApplication>
#include <QIcon>

namespace Corvanel::Weather::Views {

MainWindowState::MainWindowState(QObject *parent) : MainWindowState(CreateWindowTransparency(), parent) {}

MainWindowState::MainWindowState(std::unique_ptr<IWindowTransparency> transparency, QObject *parent)
    : QObject(parent), m_transparency(std::move(transparency))
{
}

MainWindowState::~MainWindowState() = default;

void MainWindowState::setPreferences(Stores::PreferencesStore *preferences)
{
    if (preferences == m_preferences)
        return;
    QObject::disconnect(m_styleConnection);
    m_preferences = preferences;
    // The window is never rebuilt, so kiosk mode is decided by the first preferences it sees.
    if (m_preferences && !m_decided) {
        m_settings = MainWindowSettings::For(m_preferences->IsDesktopMode());
        m_decided = true;
    }
    if (m_preferences) {
        m_styleConnection = connect(m_preferences.data(), &Stores::PreferencesStore::SelectedWindowStyleChanged, this,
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
        m_window->setIcon(QIcon(m_settings.IconFile));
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

void MainWindowState::ApplyWindowStyle()
{
    if (!m_preferences)
        return;
    const WindowStyle style = WindowStyleFor(m_preferences->SelectedWindowStyle(), m_preferences->IsRaspberryPi());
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
        m_preferences->SetIsTransparencyEnabled(granted != TransparencyLevel::None);
    }
}

} // namespace Corvanel::Weather::Views
