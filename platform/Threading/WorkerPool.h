// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/OperationCanceledException.h"
#include "platform/Threading/Task.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>
#include <type_traits>

namespace Corvanel::Platform {

// Worker threads for blocking work (provider calls, file I/O): a fixed set, or threads made on
// demand. Run returns a Task that can be waited for with a deadline and abandoned. Neither the
// tasks nor the pool block in their destructors: the pool's destructor cancels queued jobs and
// leaves running ones to finish on their own threads.
class WorkerPool {
public:
    // A thread for every job that finds no idle one, so no job ever waits for a free worker:
    // jobs that wait for other jobs of the same pool cannot deadlock it, and slow jobs never
    // hold up later ones. A thread idle for IdleLimit ends.
    struct OnDemand {
        std::chrono::milliseconds IdleLimit;
    };

    explicit WorkerPool(int threadCount);
    explicit WorkerPool(OnDemand threads);
    ~WorkerPool();

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // Queues fn. A job whose token fired before it started fails with OperationCanceledException
    // without running; so does every job still queued at shutdown.
    template <typename F>
    auto Run(F &&fn, CancellationToken token = {}) -> Task<std::invoke_result_t<std::decay_t<F>>> {
        using R = std::invoke_result_t<std::decay_t<F>>;
        auto job = std::make_unique<JobOf<std::decay_t<F>, R>>(std::forward<F>(fn), std::move(token));
        auto task = job->Source.GetTask();
        Post(std::move(job));
        return task;
    }

    // Stops taking jobs, cancels the queued ones, signals ShutdownToken and waits up to limit for
    // the running ones. True when every worker ended (and was joined); otherwise the remaining
    // threads are detached and end after their current job.
    bool Shutdown(std::chrono::milliseconds limit);
    // Fires at shutdown, for long jobs that should stop early.
    CancellationToken ShutdownToken() const;
    // The worker threads alive now.
    int ThreadCount() const;

    // A queued unit of work; Run or Cancel is called exactly once.
    struct Job {
        virtual ~Job() = default;
        virtual void Run() = 0;
        virtual void Cancel() = 0;
    };

private:
    // Holds the callable itself, so move-only callables work too.
    template <typename F, typename R>
    struct JobOf final : Job {
        JobOf(F fn, CancellationToken token) : Fn(std::move(fn)), Token(std::move(token)) {}
        void Run() override {
            if (Token.IsCancellationRequested()) {
                Cancel();
                return;
            }
            try {
                if constexpr (std::is_void_v<R>) {
                    Fn();
                    Source.SetResult();
                } else {
                    Source.SetResult(Fn());
                }
            } catch (...) {
                Source.SetException(std::current_exception());
            }
        }
        void Cancel() override { Source.SetException(std::make_exception_ptr(OperationCanceledException())); }

        F Fn;
        CancellationToken Token;
        TaskCompletionSource<R> Source;
    };

    struct State;
    void Post(std::unique_ptr<Job> job);
    void Grow();

    std::shared_ptr<State> state_;
    std::vector<std::thread> threads_;
};

} // namespace Corvanel::Platform
