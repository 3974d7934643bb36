// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Time/IClock.h"
#include "platform/Time/IWaiter.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Corvanel::Weather::Services {

// The timer loop that the refresh service and the pollen page share: passes of a periodic timer
// (ticks one interval apart, the first one interval after the pass began), a restart that ends
// the running pass so that the next one reads the interval anew, and the back-off after failures.
class PeriodicLoop {
public:
    static constexpr double BaseBackoffSeconds = 30;
    static constexpr double MaxBackoffSeconds = 120;

    // The back-off after the n-th failure in a row: min(120, 30 * 2^(n-1)) seconds, so 30, 60,
    // then 120 seconds.
    static double BackoffSeconds(int consecutiveErrors);

    // Thrown out of RunPass when the pass's token fires; a tick may throw it too.
    struct Cancelled {};

    PeriodicLoop(std::shared_ptr<const Platform::IClock> clock, std::shared_ptr<Platform::IWaiter> waiter);

    // The token of the current pass; a restart or the stop fires it.
    Platform::CancellationToken PassToken() const;
    // Puts a new source in place before the old one fires, so the loop's next pass links to it.
    // False once stopped.
    bool Restart();
    // Fires the current pass's token for good.
    void Stop();

    // Runs onTick at each tick until token fires (then throws Cancelled). Ticks missed while a
    // tick ran coalesce into one that is due at once, and the rhythm stays. An interval the timer
    // cannot have (zero or less, not finite, beyond about 49 days) throws std::out_of_range.
    void RunPass(double intervalMinutes, const Platform::CancellationToken &token, const std::function<void()> &onTick);

    // Waits seconds on the loop's waiter: true when token fired first.
    bool Wait(double seconds, const Platform::CancellationToken &token);

private:
    std::shared_ptr<const Platform::IClock> _clock;
    std::shared_ptr<Platform::IWaiter> _waiter;
    mutable std::mutex _mutex;
    std::shared_ptr<Platform::CancellationTokenSource> _source = std::make_shared<Platform::CancellationTokenSource>();
    bool _stopped = false;
};

} // namespace Corvanel::Weather::Services
