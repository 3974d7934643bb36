// SPDX-License-Identifier: MIT
#include "app/Hosting/ExceptionHandlers.h"

#include "app/Hosting/AppLifecycle.h"
#include "app/Hosting/QtDispatcher.h"

#include "platform/Threading/UnobservedTaskException.h"

#include <atomic>
#include <cstdlib>
#include <exception>

namespace Corvanel::Weather {
namespace {

// Passes exceptions that nothing caught, from three sources, to one AppLifecycle. A terminate
// handler takes no arguments, so the lifecycle is held in a global, atomic because handlers can
// run on different threads. Install stores it before setting the handlers; Uninstall clears it
// after taking them off.
std::atomic<AppLifecycle *> g_lifecycle = nullptr;
std::atomic<bool> g_terminating = false;
std::terminate_handler g_previousTerminate = nullptr;

[[noreturn]] void OnTerminate()
{
    // A failure inside the clean-up that terminates again must not run it a second time.
    if (!g_terminating.exchange(true)) {
        if (AppLifecycle *lifecycle = g_lifecycle.load()) {
            try {
                // The pointer is null when std::terminate was called without an exception in
                // flight; OnUnhandledException then logs without one.
                lifecycle->OnUnhandledException(std::current_exception(), true);
            } catch (...) {
            }
        }
    }
    // A terminate handler must not return.
    std::abort();
}

} // namespace

void ExceptionHandlers::Install(AppLifecycle &lifecycle, Hosting::QtDispatcher &dispatcher)
{
    g_lifecycle.store(&lifecycle);
    g_previousTerminate = std::set_terminate(&OnTerminate);
    Corvanel::Platform::UnobservedTaskException::SetHandler([](std::exception_ptr exception) {
        if (AppLifecycle *current = g_lifecycle.load()) {
            // Nothing may escape into the code that released the failed task.
            try {
                current->OnUnobservedTaskException(exception);
            } catch (...) {
            }
        }
    });
    // This handler holds the lifecycle directly, so clearing g_lifecycle does not detach it;
    // Uninstall must be given the dispatcher for that.
    dispatcher.SetExceptionHandler([&lifecycle](std::exception_ptr exception) { lifecycle.OnUIThreadException(exception); });
}

void ExceptionHandlers::Uninstall(Hosting::QtDispatcher *dispatcher)
{
    if (dispatcher != nullptr)
        dispatcher->SetExceptionHandler({});
    Corvanel::Platform::UnobservedTaskException::SetHandler({});
    std::set_terminate(g_previousTerminate);
    g_lifecycle.store(nullptr);
}

} // namespace Corvanel::Weather
