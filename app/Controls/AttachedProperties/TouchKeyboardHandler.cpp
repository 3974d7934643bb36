// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/TouchKeyboardHandler.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "platform/Logging/NullLogger.h"

#include <exception>
#include <stdexcept>

namespace Corvanel::Weather::Controls::AttachedProperties {

namespace {

using Logging::LogEvents;
using Logging::LoggerExtensions;
using Platform::LogException;

// Drives an on-screen keyboard from focus events and logs each step. GotFocus and LostFocus log
// the request first and then call ShowTouchKeyboard or CloseTouchKeyboard, so the log holds the
// request even when the keyboard fails. Both share the keyboard and logger given at construction,
// and NameOf supplies the name under which a box is logged.
QString NameOf(const QString &textBoxName)
{
    return textBoxName.isEmpty() ? QStringLiteral("unnamed") : textBoxName;
}

} // namespace

// A null logger is replaced by a NullLogger, so the methods dereference it unchecked. The keyboard
// may stay null, which is why showing and closing each test it.
TouchKeyboardHandler::TouchKeyboardHandler(std::shared_ptr<IOnScreenKeyboard> keyboard,
                                           std::shared_ptr<Platform::ILogger> logger)
    : _keyboard(std::move(keyboard)),
      _logger(logger ? std::move(logger) : std::make_shared<Platform::NullLogger>())
{
}

void TouchKeyboardHandler::Attached(const QString &textBoxName)
{
    LoggerExtensions::BehaviorAttached(*_logger, LogEvents::Lifecycle::ComponentInitialized,
                                       QString::fromLatin1(BehaviorName), NameOf(textBoxName));
}

void TouchKeyboardHandler::Detached(const QString &textBoxName)
{
    LoggerExtensions::BehaviorDetached(*_logger, LogEvents::Lifecycle::ComponentDisposed,
                                       QString::fromLatin1(BehaviorName), NameOf(textBoxName));
}

void TouchKeyboardHandler::GotFocus(const QString &textBoxName)
{
    LoggerExtensions::KeyboardShowRequested(*_logger, LogEvents::Lifecycle::ComponentActivated, NameOf(textBoxName));
    ShowTouchKeyboard();
}

void TouchKeyboardHandler::LostFocus(const QString &textBoxName)
{
    LoggerExtensions::KeyboardCloseRequested(*_logger, LogEvents::Lifecycle::ComponentDeactivated, NameOf(textBoxName));
    CloseTouchKeyboard();
}

void TouchKeyboardHandler::ShowTouchKeyboard()
{
    // A fallback for the failure entry, used when the keyboard is missing or fails before it has
    // given its own name.
    QString name = QStringLiteral("TabTip.exe");
    try {
        // Thrown inside the try so that a missing keyboard is logged as a launch failure, like an
        // error from the keyboard itself.
        if (!_keyboard)
            throw std::runtime_error("no on-screen keyboard is available");
        name = _keyboard->KeyboardName();
        LoggerExtensions::KeyboardLaunchAttempted(*_logger, LogEvents::Lifecycle::ServiceStarting, name,
                                                  _keyboard->Location());
        _keyboard->Show();
        // Reached only when Show returns without throwing, so an attempt is followed by either
        // this entry or the failure entry.
        LoggerExtensions::KeyboardLaunched(*_logger, LogEvents::Lifecycle::ServiceStarted, name);
    } catch (...) {
        LoggerExtensions::KeyboardLaunchFailed(*_logger, LogEvents::Errors::ServiceStartFailed,
                                               LogException::From(std::current_exception()), name);
    }
}

void TouchKeyboardHandler::CloseTouchKeyboard()
{
    // Without a keyboard there is nothing to close, so this returns silently, whereas showing logs
    // a failure.
    if (!_keyboard)
        return;
    const QString name = _keyboard->KeyboardName();
    try {
        // A false result leaves no log entry; it is not treated as a failure.
        if (_keyboard->Close())
            LoggerExtensions::KeyboardClosed(*_logger, LogEvents::Lifecycle::ServiceStopped, name);
    } catch (...) {
        LoggerExtensions::KeyboardCloseFailed(*_logger, LogEvents::Errors::ServiceStopFailed,
                                              LogException::From(std::current_exception()), name);
    }
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
