// SPDX-License-Identifier: MIT
#include "app/Services/PeriodicLoop.h"

#include "app/Services/RefreshTimer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Corvanel::Weather::Services {

using Platform::CancellationToken;

// Runs an action at a steady interval in passes that a cancellation token can end. RunPass and
// Wait use the token they are given, so a caller must take PassToken again for the pass after a
// Restart. Restart and Stop share the source and the stopped flag under one mutex.
double PeriodicLoop::BackoffSeconds(int consecutiveErrors)
{
    // Counts below 1 are treated as the first failure: 0 gives 30 * 2^0 = 30 seconds, while 4
    // would give 240 and is capped at 120.
    const int n = std::max(1, consecutiveErrors);
    return std::min(MaxBackoffSeconds, BaseBackoffSeconds * std::pow(2.0, n - 1));
}

PeriodicLoop::PeriodicLoop(std::shared_ptr<const Platform::IClock> clock, std::shared_ptr<Platform::IWaiter> waiter)
    : _clock(std::move(clock)), _waiter(std::move(waiter))
{
}

CancellationToken PeriodicLoop::PassToken() const
{
    std::lock_guard lock(_mutex);
    return _source->Token();
}

bool PeriodicLoop::Restart()
{
    std::shared_ptr<Platform::CancellationTokenSource> old;
    {
        std::lock_guard lock(_mutex);
        if (_stopped)
            return false;
        old = std::exchange(_source, std::make_shared<Platform::CancellationTokenSource>());
    }
    // Fired after the lock is released, so that code set off by the cancellation can call
    // PassToken or Restart without a deadlock.
    old->Cancel();
    return true;
}

void PeriodicLoop::Stop()
{
    std::shared_ptr<Platform::CancellationTokenSource> current;
    {
        std::lock_guard lock(_mutex);
        // Set under the lock that Restart checks it in, so no fresh source can replace the one
        // fired below.
        _stopped = true;
        current = _source;
    }
    current->Cancel();
}

void PeriodicLoop::RunPass(double intervalMinutes, const CancellationToken &token, const std::function<void()> &onTick)
{
    if (!std::isfinite(intervalMinutes))
        throw std::out_of_range("The refresh interval must be a finite number of minutes.");
    // The clamp keeps the rounded product within 64 bits: 1e12 minutes are 6e16 ms.
    const auto period = std::chrono::milliseconds(std::llround(std::clamp(intervalMinutes, -1.0, 1e12) * 60000.0));
    RefreshTimer timer(*_clock, *_waiter, period);
    for (;;) {
        if (!timer.WaitForNextTick(token))
            throw Cancelled{};
        onTick();
    }
}

bool PeriodicLoop::Wait(double seconds, const CancellationToken &token)
{
    return _waiter->Wait(std::chrono::milliseconds(std::llround(seconds * 1000.0)), token);
}

} // namespace Corvanel::Weather::Services
