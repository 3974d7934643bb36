// SPDX-License-Identifier: MIT
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Time/FakeClock.h"
#include "platform/Time/FakeWaiter.h"
#include "platform/Time/SystemWaiter.h"

#include <gtest/gtest.h>

#include <future>

using namespace Corvanel::Platform;
using namespace std::chrono_literals;

namespace {
// Drives a hand-advanced clock and the waiters bound to it, then checks a waiter that uses real
// time. A wait that has to block runs on its own std::async thread, and the test holds in
// WaitForPendingWaits until that wait is registered. Only then does it advance the clock or
// cancel; an earlier advance could be missed by a wait that had not begun. Wait returns true for a
// cancellation and false when the time ran out.
QDateTime Utc(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC); }
} // namespace

TEST(FakeClock, ReportsVirtualTimeInUtcAndTheLocalZone) {
    FakeClock clock(Utc(2024, 3, 30, 23, 30), QTimeZone(3600));
    EXPECT_EQ(clock.UtcNow(), Utc(2024, 3, 30, 23, 30));
    EXPECT_EQ(clock.UtcNow().timeSpec(), Qt::UTC);
    EXPECT_EQ(clock.LocalToday(), QDate(2024, 3, 31)); // 00:30 local
    clock.Advance(1h);
    EXPECT_EQ(clock.LocalNow().time(), QTime(1, 30));
}

TEST(FakeWaiter, WakesOnlyWhenVirtualTimeReachesTheWait) {
    auto clock = std::make_shared<FakeClock>();
    FakeWaiter waiter(clock);
    auto waiting = std::async(std::launch::async, [&] { return waiter.Wait(10min, {}); });
    ASSERT_TRUE(clock->WaitForPendingWaits(1));
    clock->Advance(9min);
    // Nine of the ten virtual minutes are gone, so 50 ms of real time must not finish the wait.
    EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
    EXPECT_EQ(clock->PendingWaits(), 1);
    clock->Advance(1min);
    EXPECT_FALSE(waiting.get()); // not cancelled
    EXPECT_EQ(clock->PendingWaits(), 0);
}

TEST(FakeWaiter, ReleasesTheWaitersWhoseTimeCame) {
    auto clock = std::make_shared<FakeClock>();
    FakeWaiter waiter(clock);
    auto shortWait = std::async(std::launch::async, [&] { return waiter.Wait(1min, {}); });
    auto longWait = std::async(std::launch::async, [&] { return waiter.Wait(1h, {}); });
    ASSERT_TRUE(clock->WaitForPendingWaits(2));
    // Two minutes cover the 1 min wait and leave 58 of the hour; the later 1 h advance covers
    // those.
    clock->Advance(2min);
    EXPECT_FALSE(shortWait.get());
    EXPECT_EQ(clock->PendingWaits(), 1);
    clock->Advance(1h);
    EXPECT_FALSE(longWait.get());
}

TEST(FakeWaiter, CancellationEndsTheWaitAndReportsIt) {
    auto clock = std::make_shared<FakeClock>();
    FakeWaiter waiter(clock);
    CancellationTokenSource source;
    auto waiting = std::async(std::launch::async, [&] { return waiter.Wait(1h, source.Token()); });
    ASSERT_TRUE(clock->WaitForPendingWaits(1));
    source.Cancel();
    EXPECT_TRUE(waiting.get());
    EXPECT_TRUE(waiter.Wait(1h, source.Token())); // cancelled on entry
    // A zero wait must end without an advance, since this thread is the one that would make it.
    EXPECT_FALSE(waiter.Wait(0ms, {}));
}

TEST(SystemWaiter, CancelledOrExpiredTokenReturnsAtOnce) {
    SystemWaiter waiter;
    EXPECT_TRUE(waiter.Wait(1h, CancellationToken::Cancelled()));
    // A deadline already one second past counts as a cancellation, so the hour is not waited out.
    EXPECT_TRUE(waiter.Wait(1h, CancellationToken().WithDeadline(std::chrono::steady_clock::now() - 1s)));
    EXPECT_FALSE(waiter.Wait(1ms, {}));
}
