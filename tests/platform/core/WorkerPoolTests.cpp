// SPDX-License-Identifier: MIT
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/UnobservedTaskException.h"
#include "platform/Threading/WorkerPool.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Corvanel::Platform;
using namespace std::chrono_literals;

namespace {

// Holds a job until released, so a test controls exactly when it finishes.
struct Gate {
    std::promise<void> open;
    // Must stay below open: members are initialised in declaration order, and this one takes its
    // future from that promise. A shared future lets several threads wait, and wait again later.
    std::shared_future<void> opened = open.get_future().share();
    void Wait() const { opened.wait(); }
    // Call once per gate, as a second set_value on the same promise throws std::future_error.
    void Open() { open.set_value(); }
};

// Replaces the global unobserved-exception handler for its lifetime and collects what is reported.
// The mutex guards the list because reports and Count may come from different threads.
class UnobservedCapture {
public:
    UnobservedCapture() {
        previous_ = UnobservedTaskException::SetHandler([this](std::exception_ptr error) {
            std::lock_guard lock(mutex_);
            errors_.push_back(error);
        });
    }
    // The body runs before the members are destroyed, so the handler that captures this is
    // replaced while mutex_ and errors_ still exist.
    ~UnobservedCapture() { UnobservedTaskException::SetHandler(previous_); }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return errors_.size();
    }

private:
    UnobservedTaskException::Handler previous_;
    mutable std::mutex mutex_;
    std::vector<std::exception_ptr> errors_;
};

} // namespace

TEST(WorkerPool, RunsJobsAndReturnsResults) {
    WorkerPool pool(2);
    auto sum = pool.Run([] { return 20 + 22; });
    std::atomic<bool> ran{false};
    auto done = pool.Run([&] { ran = true; });
    // The closure owns a unique_ptr and cannot be copied, so this compiles only while Run accepts
    // move-only callables.
    auto moveOnly = pool.Run([value = std::make_unique<int>(5)] { return *value; });
    EXPECT_EQ(sum.Get(), 42);
    EXPECT_EQ(moveOnly.Get(), 5);
    // Get waits for the job to end, so ran is not read too early.
    done.Get();
    EXPECT_TRUE(ran);
}

TEST(WorkerPool, WaitGivesUpAtTheDeadlineAndTheTaskCanBeAbandoned) {
    WorkerPool pool(1);
    // The job shares ownership of the gate, which therefore outlives the test body if the job
    // does.
    auto gate = std::make_shared<Gate>();
    auto task = pool.Run([gate] {
        gate->Wait();
        return 1;
    });
    CancellationTokenSource limit;
    // The deadline is already past, so Wait gives up without the test having to sleep.
    limit.CancelAt(std::chrono::steady_clock::now() - 1ms);
    EXPECT_FALSE(task.Wait(limit.Token()));
    EXPECT_FALSE(task.IsCompleted());

    CancellationTokenSource stop;
    stop.Cancel();
    EXPECT_FALSE(task.Wait(stop.Token()));

    // Abandoning returns at once although the job still runs.
    task.Abandon();
    EXPECT_FALSE(task.IsValid());
    gate->Open();
    // With a single thread this job can start only after the gated one has ended, so the gate has
    // to be opened first or Get would block.
    auto after = pool.Run([] { return 2; });
    EXPECT_EQ(after.Get(), 2);
}

TEST(WorkerPool, FailureIsRethrownByGet) {
    WorkerPool pool(1);
    auto task = pool.Run([]() -> int { throw std::runtime_error("boom"); });
    EXPECT_THROW(task.Get(), std::runtime_error);
    EXPECT_TRUE(task.IsFaulted());
}

TEST(WorkerPool, UnreadFailureGoesToTheUnobservedHandler) {
    UnobservedCapture capture;
    {
        WorkerPool pool(1);
        auto observed = pool.Run([]() -> int { throw std::runtime_error("read"); });
        // Wait returns true for a job that has ended, even if it ended by throwing.
        EXPECT_TRUE(observed.Wait());
        // Reading Exception() counts as observing the failure, which is why one report is expected
        // at the end and not two.
        EXPECT_NE(observed.Exception(), nullptr);

        auto ignored = pool.Run([] { throw std::runtime_error("nobody reads this"); });
        EXPECT_TRUE(ignored.Wait());
        ignored.Abandon();
        EXPECT_TRUE(pool.Shutdown(10s));
    }
    EXPECT_EQ(capture.Count(), 1u);
}

TEST(WorkerPool, JobWithCancelledTokenDoesNotRun) {
    WorkerPool pool(1);
    std::atomic<bool> ran{false};
    auto task = pool.Run([&] { ran = true; }, CancellationToken::Cancelled());
    EXPECT_THROW(task.Get(), OperationCanceledException);
    EXPECT_FALSE(ran);
}

TEST(WorkerPool, ShutdownCancelsQueuedJobsAndLeavesARunningOneBehind) {
    auto gate = std::make_shared<Gate>();
    auto started = std::make_shared<std::promise<void>>();
    // Declared outside the block so that both tasks outlive the pool; running is read after the
    // pool is gone.
    Task<int> running;
    Task<int> queued;
    {
        WorkerPool pool(1);
        running = pool.Run([gate, started] {
            started->set_value();
            gate->Wait();
            return 7;
        });
        queued = pool.Run([] { return 8; });
        // Makes sure the first job holds the only thread before shutdown. Without it that job
        // could still be queued and be cancelled as well.
        started->get_future().wait();
        EXPECT_TRUE(pool.ShutdownToken().CanBeCanceled());
        EXPECT_FALSE(pool.Shutdown(0ms)); // the running job holds its thread
        EXPECT_TRUE(pool.ShutdownToken().IsCancellationRequested());
        EXPECT_THROW(queued.Get(), OperationCanceledException);
        EXPECT_THROW(pool.Run([] { return 9; }).Get(), OperationCanceledException);
    } // the destructor returns although the job still runs
    gate->Open();
    EXPECT_EQ(running.Get(), 7);
}

// Threads on demand: every job runs at once, so jobs that wait for other jobs of the pool (more of
// them than any fixed pool would hold) complete; idle threads end and new ones come when needed.
TEST(WorkerPool, OnDemandRunsEveryJobAtOnceAndLetsIdleThreadsGo) {
    WorkerPool pool(WorkerPool::OnDemand{20ms});
    // The twelve outer jobs wait until all have started and then each waits for a nested job, so
    // up to 24 jobs are in progress together. A pool with fewer than twelve threads would never
    // get past the loop.
    constexpr int Outer = 12;
    std::atomic<int> started{0};
    std::vector<Task<int>> outer;
    for (int i = 0; i < Outer; ++i)
        outer.push_back(pool.Run([&pool, &started, i] {
            ++started;
            // Each waits until all are running together, then for a job of its own on the pool.
            while (started < Outer)
                std::this_thread::sleep_for(1ms);
            return pool.Run([i] { return i; }).Get();
        }));
    for (int i = 0; i < Outer; ++i) {
        ASSERT_TRUE(outer[i].WaitFor(20s)) << i;
        EXPECT_EQ(outer[i].Get(), i);
    }

    // Polls up to 2000 times with 5 ms between, about ten seconds, and leaves early once no thread
    // remains.
    for (int wait = 0; wait < 2000 && pool.ThreadCount() > 0; ++wait)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(pool.ThreadCount(), 0);
    // A pool that has dropped to zero threads must still start one for a new job.
    EXPECT_EQ(pool.Run([] { return 5; }).Get(), 5);
    EXPECT_TRUE(pool.Shutdown(20s));
    EXPECT_THROW(pool.Run([] { return 6; }).Get(), OperationCanceledException);
}

TEST(Task, CompletionSourceAndContinuations) {
    TaskCompletionSource<QString> source;
    auto task = source.GetTask();
    QString seen;
    task.OnCompleted([&] { seen = task.Get(); });
    EXPECT_TRUE(source.SetResult(QStringLiteral("done")));
    EXPECT_FALSE(source.SetResult(QStringLiteral("again"))); // the first result stays
    // Nothing waits here, so the continuation has to have run before SetResult returned.
    EXPECT_EQ(seen, QStringLiteral("done"));
    EXPECT_EQ(Task<int>::FromResult(3).Get(), 3);
    EXPECT_TRUE(Task<void>::CompletedTask().IsCompleted());
}
