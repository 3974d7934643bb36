// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"
#include "platform/Time/IClock.h"
#include "platform/Time/IWaiter.h"

#include <QtGlobal>

#include <chrono>

namespace Corvanel::Weather::Services {

// A periodic timer on an injected clock and waiter. Ticks fall one period apart from its
// creation; ticks missed while the caller was busy are coalesced into one that is due at once.
class RefreshTimer {
public:
    // Throws std::out_of_range for a period of zero or less, or one beyond 4294967294 ms.
    RefreshTimer(const Platform::IClock &clock, Platform::IWaiter &waiter, std::chrono::milliseconds period);

    // Waits for the next tick: true at the tick, false when the token fired first.
    bool WaitForNextTick(const Platform::CancellationToken &token);

private:
    qint64 NowMs() const;

    const Platform::IClock &_clock;
    Platform::IWaiter &_waiter;
    qint64 _periodMs;
    qint64 _nextMs;
};

} // namespace Corvanel::Weather::Services
