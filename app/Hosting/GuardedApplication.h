// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>

#include <exception>
#include <functional>

namespace Corvanel::Weather::Hosting {

// The Qt application object of the program. An exception thrown while an event is delivered
// (a timer, a socket notifier, a slot it calls) stops there and goes to the UI-thread
// exception handler instead of crossing the event loop.
class GuardedApplication final : public QGuiApplication
{
    Q_OBJECT
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    GuardedApplication(int &argc, char **argv);

    void SetExceptionHandler(ExceptionHandler handler) { _handler = std::move(handler); }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    ExceptionHandler _handler;
};

} // namespace Corvanel::Weather::Hosting
