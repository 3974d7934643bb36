// SPDX-License-Identifier: MIT
#include "RefreshFixture.h"

#include "app/Logging/LogEvents.h"
#include "app/Services/PeriodicLoop.h"
#include "app/Services/RefreshTimer.h"

#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/OperationCanceledException.h"

#include <cmath>
#include <limits>

namespace RefreshTests {
namespace {

using namespace std::chrono_literals;
using Platform::CancellationTokenSource;
using Weather::Logging::LogEvents;
using Weather::Services::PeriodicLoop;
using Weather::Services::RefreshTimer;

// Runs the loop through ExecuteAsync with a token the test owns, so a test can end it either by
// cancelling that token or by disposing the service.
class RefreshLoop : public RefreshFixture {
protected:
    void TearDown() override
    {
        // Cancelled before the base class releases the providers and disposes the service, so a
        // loop left running by a failed assertion is already told to stop.
        stop.Cancel();
        RefreshFixture::TearDown();
    }

    // Start() builds a new service on each call, so preferences set before Run() are the ones the
    // loop begins with.
    Platform::Task<void> Run() { return Start()->ExecuteAsync(stop.Token()); }

    CancellationTokenSource stop;
};

// The virtual times are minutes 0 and 15 for the first two cycles. The interval changes at minute
// 20, and the new 30-minute timer counts from there, so the third cycle comes at minute 50 and not
// at 30 or 45.
TEST_F(RefreshLoop, TimedCyclesComeOneIntervalApartAndAnIntervalChangeRestartsTheTimer)
{
    auto run = Run();
    ApplyCycle(); // the start's own cycle
    AdvanceWhenWaiting(15min);
    ApplyCycle();

    AdvanceWhenWaiting(15min, 5min);
    preferences->SetSelectedRefreshInterval(30);
    // The loop reacts on its own thread, so the test waits for the restart to be logged before it
    // counts records.
    ASSERT_TRUE(WaitUntil([&] { return Count(LogEvents::Weather::LoopRestarting) == 1; }));
    EXPECT_EQ(Count(LogEvents::Weather::RefreshIntervalChanged), 1u);
    // IsWaiting compares the length a wait was started with, not what is left of it. The same
    // 30-minute wait therefore matches twice, while the clock goes from minute 20 to 35 and then
    // to 50.
    AdvanceWhenWaiting(30min, 15min); // nothing is due half way
    AdvanceWhenWaiting(30min, 15min);
    ApplyCycle();

    EXPECT_EQ(providers->CurrentCallTimes(),
              (std::vector<QDateTime>{StartUtc, StartUtc.addSecs(15 * 60), StartUtc.addSecs(50 * 60)}));
    stop.Cancel();
    ASSERT_TRUE(run.WaitFor(10s));
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_EQ(Count(LogEvents::Weather::LoopStopped), 1u);
}

TEST_F(RefreshLoop, TheTimerPeriodIsTheChosenIntervalOrFifteenMinutes)
{
    const struct {
        std::optional<int> Interval;
        std::chrono::milliseconds Period;
    } cases[] = {{std::nullopt, 15min}, {10, 10min}, {90, 90min}};
    // Each round needs a new service, because a disposed one runs nothing more. The waiter is
    // shared by the rounds, and IsWaiting needs every earlier wait to have ended, so a wait left
    // behind by one disposal would fail the next round.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Period.count());
        preferences->SetSelectedRefreshInterval(c.Interval);
        auto run = Run();
        ApplyCycle();
        EXPECT_TRUE(WaitUntil([&] { return waiter->IsWaiting(c.Period); }));
        service->Dispose();
        EXPECT_TRUE(run.IsCompleted());
        service.reset();
    }
}

// The cycle at minute 0 fails. The tick at 15:00 first waits 30 seconds, the retry runs at 15:30,
// and the following tick still falls on 30:00, which is 14:30 after the retry.
TEST_F(RefreshLoop, AfterAFailedCycleTheNextTickWaitsTheBackoffFirst)
{
    providers->Set(DataSet::Current, Mode::Throw, std::make_exception_ptr(std::runtime_error("mapping failed")));
    auto run = Run();
    ApplyCycle(2); // loading on and off, no results
    EXPECT_EQ(service->ConsecutiveErrors(), 1);
    // Restored before the clock moves, so the retry after the back-off is the first call that can
    // succeed.
    providers->Set(DataSet::Current, Mode::Value);

    AdvanceWhenWaiting(15min);
    AdvanceWhenWaiting(30s);
    ApplyCycle();

    const auto backoffs = WithId(LogEvents::Weather::Backoff);
    ASSERT_EQ(backoffs.size(), 2u) << "computed at the failure, then announced at the tick";
    EXPECT_EQ(backoffs[1].Args[0].AsDouble(), 30.0);
    EXPECT_EQ(backoffs[1].Args[1].AsDouble(), 1.0);
    EXPECT_EQ(providers->CurrentCallTimes().back(), StartUtc.addSecs(15 * 60 + 30));
    const auto completed = WithId(LogEvents::Weather::FetchCompleted);
    ASSERT_EQ(completed.size(), 1u);
    // This argument is 2 for a success that follows one failure. The next test shows it back at 1
    // for the success after that.
    EXPECT_EQ(completed[0].Args[1].AsInteger(), 2);
    // The next tick keeps the timer's own rhythm and waits no back-off.
    AdvanceWhenWaiting(14min + 30s);
    ApplyCycle();
    EXPECT_EQ(providers->CurrentCallTimes().back(), StartUtc.addSecs(30 * 60));
}

// Unlike the test before, the queue is left undrained after the retry. The error count must
// therefore be cleared by the cycle itself and not by the steps it hands to the UI thread.
TEST_F(RefreshLoop, ARecoveredCycleEndsTheBackoffBeforeItsResultsReachTheUiThread)
{
    providers->Set(DataSet::Current, Mode::Throw, std::make_exception_ptr(std::runtime_error("mapping failed")));
    auto run = Run();
    ApplyCycle(2);
    providers->Set(DataSet::Current, Mode::Value);
    AdvanceWhenWaiting(15min);
    AdvanceWhenWaiting(30s);

    // The UI thread has not run the results yet: the loop must not wait another back-off.
    ASSERT_TRUE(WaitUntil([&] { return dispatcher->PendingCount() >= 3; }));
    EXPECT_EQ(service->ConsecutiveErrors(), 0);
    EXPECT_EQ(service->BackoffSeconds(), 0);
    // A wait of 14:30 shows that the loop went straight back to its timer. With the failure still
    // counted, the tick at minute 30 would be followed by another 30-second wait and the call time
    // below would be 30:30.
    AdvanceWhenWaiting(14min + 30s);
    ASSERT_TRUE(WaitUntil([&] { return providers->Calls(DataSet::Current) == 3; }));
    EXPECT_EQ(providers->CurrentCallTimes().back(), StartUtc.addSecs(30 * 60));
    EXPECT_EQ(Count(LogEvents::Weather::Backoff), 2u) << "computed at the failure, announced at one tick only";
    // Two cycles of three steps each have piled up by now, and all six are run together.
    ApplyCycle(6);
    const auto completed = WithId(LogEvents::Weather::FetchCompleted);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].Args[1].AsInteger(), 2);
    EXPECT_EQ(completed[1].Args[1].AsInteger(), 1);
}

TEST_F(RefreshLoop, TheHostsStopDuringACycleCancelsTheRequestsInFlight)
{
    // DataSet::Count serves as the end mark of the enumeration, so every set blocks and seven
    // entered calls mean that the whole group is in flight.
    for (int set = 0; set < static_cast<int>(DataSet::Count); ++set)
        providers->Set(static_cast<DataSet>(set), Mode::BlockUntilCancelled);
    Start();
    service->StartAsync({});
    ASSERT_TRUE(WaitUntil([&] { return providers->Entered() == 7; }));

    // Virtual time stands still, so no limit of the cycle can end it: only the stop does.
    ASSERT_TRUE(service->StopAsync({}).WaitFor(10s));
    EXPECT_EQ(Count(LogEvents::Weather::LoopStopped), 1u);
    // Cancelled requests must not be taken for a timeout, a network error or an unexpected
    // failure, and the interrupted cycle must not report itself as completed.
    for (int id : {LogEvents::Weather::Timeout, LogEvents::Weather::NetworkError, LogEvents::Weather::UnexpectedError,
                   LogEvents::Weather::FetchCompleted})
        EXPECT_EQ(Count(id), 0u) << id;
    EXPECT_EQ(service->ConsecutiveErrors(), 0) << "a stopped cycle is no failure";
    // The loading flag is switched through the dispatcher, so it can be judged only once the queue
    // has run.
    dispatcher->RunPending();
    EXPECT_FALSE(status->IsLoading());
    EXPECT_TRUE(service->FetchAsync().WaitFor(10s));
    EXPECT_EQ(providers->Calls(DataSet::Current), 1) << "no cycle starts after the stop";
}

TEST_F(RefreshLoop, AStopDuringTheBackoffEndsTheLoop)
{
    providers->Set(DataSet::Current, Mode::Throw, std::make_exception_ptr(std::runtime_error("mapping failed")));
    auto run = Run();
    ApplyCycle(2);
    // This brings the tick but not the end of the back-off. The clock is not moved again, so only
    // the stop can end the 30-second wait.
    AdvanceWhenWaiting(15min, 15min);
    ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(30s); }));
    stop.Cancel();
    ASSERT_TRUE(run.WaitFor(10s));
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_EQ(Count(LogEvents::Weather::LoopStopped), 1u);
    EXPECT_EQ(providers->Calls(DataSet::Current), 1) << "no cycle after the interrupted back-off";
}

// Every pass fails again because the interval stays at zero. The first failure is waited out for
// 30 seconds and the second for 60, which shows that the count carries over from one pass to the
// next.
TEST_F(RefreshLoop, AFailureOfTheLoopItselfIsCriticalCountedAndWaitedOut)
{
    preferences->SetSelectedRefreshInterval(0); // a timer cannot have a period of zero
    preferences->SetCurrentLocation(nullptr);   // a first cycle without results, so nothing resets the count
    auto run = Run();
    ApplyCycle(2);
    ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(30s); }));
    EXPECT_EQ(Count(LogEvents::Weather::CriticalLoopError), 1u);
    EXPECT_EQ(service->ConsecutiveErrors(), 1);
    EXPECT_EQ(service->BackoffSeconds(), 0) << "the loop's own back-off is not stored";
    clock->Advance(30s);
    ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(60s); }));
    EXPECT_EQ(Count(LogEvents::Weather::CriticalLoopError), 2u);

    // A stop during that wait ends the run with a cancellation.
    stop.Cancel();
    ASSERT_TRUE(run.WaitFor(10s));
    // A stop during this wait leaves the run by an exception, whereas a stop during an ordinary
    // back-off ends it normally and logs LoopStopped.
    EXPECT_THROW(run.Get(), Platform::OperationCanceledException);
    EXPECT_EQ(Count(LogEvents::Weather::LoopStopped), 0u);
}

TEST_F(RefreshLoop, DisposalStopsJoinsAndDetaches)
{
    auto run = Run();
    ApplyCycle();
    ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(15min); }));
    service->Dispose();
    // No wait is needed here: Dispose returns only after the loop has ended.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Count(LogEvents::Weather::LoopStopped), 1u);

    auto place = std::make_shared<Weather::Models::Implementation::Geocoding::AddressLocationModel>();
    // Both stores outlive the service. A subscription that survived disposal would log the two
    // changes counted below.
    preferences->SetCurrentLocation(place);
    preferences->SetSelectedRefreshInterval(60);
    EXPECT_EQ(Count(LogEvents::Weather::LocationChanged), 0u);
    EXPECT_EQ(Count(LogEvents::Weather::RefreshIntervalChanged), 0u);
    EXPECT_TRUE(service->FetchAsync().IsCompleted()) << "nothing runs after disposal";
}

TEST_F(RefreshLoop, TheHostsStartAndStopRunAndEndTheLoop)
{
    Start();
    ASSERT_TRUE(service->StartAsync({}).IsCompleted()) << "the start does not wait for the loop";
    ApplyCycle();
    ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(15min); }));
    ASSERT_TRUE(service->StopAsync({}).WaitFor(10s));
    EXPECT_EQ(Count(LogEvents::Weather::LoopStopped), 1u);
}

// The timer starts at minute 0 with a period of 10. At minute 35 the ticks of 10, 20 and 30 count
// as one, and the next is due at 40, so the wait is 5 minutes and not 10.
TEST(RefreshTimerTest, MissedTicksCoalesceAndTheRhythmStays)
{
    auto clock = std::make_shared<Platform::FakeClock>(StartUtc);
    CountingWaiter waiter(clock);
    RefreshTimer timer(*clock, waiter, 10min);
    clock->Advance(35min);
    EXPECT_TRUE(timer.WaitForNextTick({})) << "due at once";
    std::atomic<bool> ticked{false};
    // The call blocks until the clock moves, and this thread has to move it, so the wait runs on a
    // thread of its own.
    std::thread next([&] { ticked = timer.WaitForNextTick({}); });
    ASSERT_TRUE(WaitUntil([&] { return waiter.IsWaiting(5min); })) << "the next tick stays on the 10-minute grid";
    clock->Advance(5min);
    next.join();
    EXPECT_TRUE(ticked);

    CancellationTokenSource cancel;
    cancel.Cancel();
    // Cancellation is reported by the return value and not by an exception.
    EXPECT_FALSE(timer.WaitForNextTick(cancel.Token()));
    EXPECT_THROW(RefreshTimer(*clock, waiter, 0ms), std::out_of_range);
    EXPECT_THROW(RefreshTimer(*clock, waiter, -1min), std::out_of_range);
}

// The wait is 30 seconds doubled for each error after the first, up to 120: one error gives 30,
// two give 60, three give 120. The huge counts check that the doubling does not overflow before
// the limit applies, and zero errors give the same 30 as one.
TEST(PeriodicLoopTest, BackoffDoublesFromThirtyUpToTwoMinutes)
{
    const struct {
        int Errors;
        double Seconds;
    } cases[] = {{0, 30}, {1, 30}, {2, 60}, {3, 120}, {4, 120}, {2000, 120}, {std::numeric_limits<int>::max(), 120}};
    for (const auto &c : cases)
        EXPECT_EQ(PeriodicLoop::BackoffSeconds(c.Errors), c.Seconds) << c.Errors;
}

TEST(PeriodicLoopTest, ARestartEndsThePassAndAStopEndsThemAll)
{
    auto clock = std::make_shared<Platform::FakeClock>(StartUtc);
    auto waiter = std::make_shared<CountingWaiter>(clock);
    PeriodicLoop loop(clock, waiter);
    // Taken before the thread starts, so the restart below is certain to cancel the token this
    // pass runs with.
    const auto first = loop.PassToken();
    std::atomic<int> ticks{0};
    std::thread pass([&] { EXPECT_THROW(loop.RunPass(10, first, [&] { ++ticks; }), PeriodicLoop::Cancelled); });
    ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(10min); }));
    clock->Advance(10min);
    // Waiting for the tick and for the next wait together makes sure the restart interrupts a wait
    // and not the callback.
    ASSERT_TRUE(WaitUntil([&] { return ticks == 1 && waiter->IsWaiting(10min); }));
    EXPECT_TRUE(loop.Restart());
    pass.join();
    EXPECT_FALSE(loop.PassToken().IsCancellationRequested()) << "the next pass has a fresh token";

    loop.Stop();
    EXPECT_TRUE(loop.PassToken().IsCancellationRequested());
    // Restart returns true only while the loop may go on. After a stop it returns false and the
    // pass token stays cancelled.
    EXPECT_FALSE(loop.Restart());
    // 1e9 is finite and positive, so the accepted range needs an upper bound too. The range error
    // is expected even though the loop has already been stopped.
    for (double minutes : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity(), 1e9})
        EXPECT_THROW(loop.RunPass(minutes, {}, [] {}), std::out_of_range) << minutes;
}

} // namespace
} // namespace RefreshTests
