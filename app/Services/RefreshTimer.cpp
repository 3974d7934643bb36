// SPDX-License-Identifier: MIT
#include "app/Services/RefreshTimer.h"

#include <stdexcept>

namespace Corvanel::Weather::Services {

namespace {
// Keeps one due time that starts a period after construction and moves on in whole periods, so
// late callers cause no drift.
constexpr qint64 MaxPeriodMs = 4294967294LL;
}

RefreshTimer::RefreshTimer(const Platform::IClock &clock, Platform::IWaiter &waiter, std::chrono::milliseconds period)
    : _clock(clock), _waiter(waiter), _periodMs(period.count())
{
    if (_periodMs <= 0 || _periodMs > MaxPeriodMs)
        throw std::out_of_range("The refresh period must be more than zero and at most 4294967294 milliseconds.");
    _nextMs = NowMs() + _periodMs;
}

qint64 RefreshTimer::NowMs() const
{
    return _clock.UtcNow().toMSecsSinceEpoch();
}

bool RefreshTimer::WaitForNextTick(const Platform::CancellationToken &token)
{
    for (;;) {
        if (token.IsCancellationRequested())
            return false;
        const qint64 now = NowMs();
        if (now >= _nextMs) {
            // With a period of 100, a due time of 1100 and now at 1350, this stops at 1400: one
            // tick stands for three.
            while (_nextMs <= now)
                _nextMs += _periodMs;
            return true;
        }
        // A true result means the token fired. Otherwise the clock is read again, so an early
        // wake-up gives no early tick.
        if (_waiter.Wait(std::chrono::milliseconds(_nextMs - now), token))
            return false;
    }
}

} // namespace Corvanel::Weather::Services
