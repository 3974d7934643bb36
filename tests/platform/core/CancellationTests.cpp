// SPDX-License-Identifier: MIT
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Corvanel::Platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Pins down how cancellation spreads from sources to the tokens they hand out. An explicit stop
// and a deadline are separate causes, and IsCancellationRequested answers yes to either. Both stay
// live in tokens handed out earlier, and links carry them from parent to child but not back. The
// default token checked first belongs to no source and so has nothing that could fire it.
TEST(CancellationToken, DefaultTokenNeverFires) {
    const CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.Deadline().has_value());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST(CancellationToken, CancelReachesEveryCopyAndThrows) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    const CancellationToken copy = token;
    EXPECT_FALSE(copy.IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(token.IsStopRequested());
    EXPECT_TRUE(copy.IsCancellationRequested());
    EXPECT_TRUE(copy.StopToken().stop_requested());
    EXPECT_THROW(copy.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationToken, DeadlineInThePastCancelsWithoutStop) {
    CancellationTokenSource source;
    // A deadline already one second past expires at once, so the test needs no waiting.
    source.CancelAt(Clock::now() - 1s);
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_TRUE(source.Token().IsDeadlineExpired());
    EXPECT_FALSE(source.Token().IsStopRequested());
    // The time left stops at zero instead of going to minus one second.
    EXPECT_EQ(source.Token().Remaining(), Clock::duration::zero());

    // A later CancelAfter replaces the earlier deadline, also for tokens handed out before.
    const CancellationToken early = source.Token();
    source.CancelAfter(1h);
    EXPECT_FALSE(early.IsCancellationRequested());
}

TEST(CancellationToken, LinkedTokensCombineStopsAndTheEarlierDeadline) {
    const auto far = Clock::now() + 1h;
    const auto near = Clock::now() + 10min;
    CancellationTokenSource overall;
    overall.CancelAt(far);
    CancellationTokenSource group;
    group.CancelAt(near);

    const CancellationToken linked = CancellationToken::Linked(overall.Token(), group.Token());
    // Of the two deadlines, 1 h and 10 min ahead, the link reports the nearer one.
    EXPECT_EQ(linked.Deadline(), near);
    EXPECT_FALSE(linked.IsCancellationRequested());

    // Moving a parent's deadline is seen through the link.
    group.CancelAt(Clock::now() - 1s);
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(overall.Token().IsCancellationRequested()); // never upward

    CancellationTokenSource a;
    CancellationTokenSource b;
    // A source can hang on parents as well; one cancelled parent is enough to stop the child,
    // while the other parent stays untouched.
    CancellationTokenSource child(a.Token(), b.Token());
    b.Cancel();
    EXPECT_TRUE(child.Token().IsStopRequested());
    EXPECT_FALSE(a.Token().IsCancellationRequested());
}

TEST(CancellationToken, LinkToAnAlreadyCancelledParentFiresAtOnce) {
    // The second parent's source is a temporary, gone at the end of this statement, yet the linked
    // token must go on reporting the stop.
    const CancellationToken linked = CancellationToken::Linked(CancellationToken::Cancelled(), CancellationTokenSource().Token());
    EXPECT_TRUE(linked.IsStopRequested());
    const CancellationToken withDeadline = CancellationToken::Cancelled().WithDeadline(Clock::now() + 1h);
    EXPECT_TRUE(withDeadline.IsStopRequested());
}

TEST(CancellationToken, StopFromAnotherThreadWakesAStopTokenWait) {
    CancellationTokenSource source;
    // The token waited on is derived, so the stop has to pass from the source through WithTimeout.
    // The hour is far too long to be what ends the wait.
    const CancellationToken token = source.Token().WithTimeout(1h);
    std::thread canceller([&] { source.Cancel(); });
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is always false, so a stop is the one thing that ends this wait, and the call
    // then returns the predicate's value, false. It does not matter whether Cancel runs before or
    // after the wait begins, because the stop state is checked as well as signalled.
    const bool woke = wake.wait(lock, token.StopToken(), [] { return false; });
    canceller.join();
    EXPECT_FALSE(woke);
    EXPECT_TRUE(token.IsCancellationRequested());
}
