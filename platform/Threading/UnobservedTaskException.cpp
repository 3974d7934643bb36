// SPDX-License-Identifier: MIT
#include "platform/Threading/UnobservedTaskException.h"

#include <memory>
#include <mutex>
#include <utility>

namespace Corvanel::Platform {
namespace {

// Keeps one process-wide handler behind a mutex, swapped by SetHandler and called by Raise. Both
// are function-local statics, so they exist from first use, whichever caller comes first.
std::mutex &HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<UnobservedTaskException::Handler> &CurrentHandler() {
    static std::shared_ptr<UnobservedTaskException::Handler> handler;
    return handler;
}

} // namespace

UnobservedTaskException::Handler UnobservedTaskException::SetHandler(Handler handler) {
    // An empty handler is stored as null, the state in which Raise drops the error.
    auto next = handler ? std::make_shared<Handler>(std::move(handler)) : nullptr;
    std::lock_guard lock(HandlerMutex());
    auto previous = std::exchange(CurrentHandler(), std::move(next));
    return previous ? *previous : Handler();
}

void UnobservedTaskException::Raise(std::exception_ptr error) noexcept {
    std::shared_ptr<Handler> handler;
    {
        std::lock_guard lock(HandlerMutex());
        // The copied pointer keeps the handler alive through a concurrent SetHandler, and calling
        // it after unlocking lets it call SetHandler itself.
        handler = CurrentHandler();
    }
    if (!handler || !error)
        return;
    try {
        (*handler)(std::move(error));
    } catch (...) {
        // A failing handler must not take the releasing thread down.
    }
}

} // namespace Corvanel::Platform
