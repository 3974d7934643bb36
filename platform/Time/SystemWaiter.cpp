// SPDX-License-Identifier: MIT
#include "platform/Time/SystemWaiter.h"

#include <condition_variable>
#include <mutex>

namespace Corvanel::Platform {

// Sleeps on a condition variable private to each call until the wake time, the token's deadline or
// a stop request, whichever comes first.
std::shared_ptr<IWaiter> SystemWaiter::Instance() {
    static const std::shared_ptr<IWaiter> instance = std::make_shared<SystemWaiter>();
    return instance;
}

bool SystemWaiter::Wait(std::chrono::milliseconds duration, const CancellationToken &token) {
    using Clock = std::chrono::steady_clock;
    if (token.IsCancellationRequested())
        return true;
    const auto wakeAt = Clock::now() + duration;
    const auto deadline = token.Deadline();
    // A 500 ms wait with a deadline 200 ms away ends after 200 ms.
    const auto until = deadline && *deadline < wakeAt ? *deadline : wakeAt;

    std::mutex mutex;
    std::condition_variable_any idle;
    std::unique_lock lock(mutex);
    const std::stop_token stop = token.StopToken();
    // The predicate stays false so that a spurious wakeup goes back to sleep.
    idle.wait_until(lock, stop, until, [] { return false; });
    return token.IsCancellationRequested();
}

} // namespace Corvanel::Platform
