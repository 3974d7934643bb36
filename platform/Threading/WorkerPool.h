// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/OperationCanceledException.h"
#include "platform/Threading/Task.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>
#include <type_traits>

namespace Corvanel::Platform {

// A fixed set of worker threads for blocking work (provider calls, file I/O). Run returns a
// Task that can be waited for with a deadline and abandoned. Neither the tasks nor the pool
// block in their destructors: the pool's destructor cancels queued jobs and leaves running
// ones to finish on their own threads.
class WorkerPool {
public:
    explicit WorkerPool(int threadCount);
    ~WorkerPool();

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // Queues fn. A job whose token fired before it started fails with OperationCanceledException
    // without running; so does every job still queued at shutdown.
    template <typename F>
    auto Run(F &&fn, CancellationToken token = {}) -> Task<std::invoke_result_t<std::decay_t<F>>> {
        using R = std::invoke_result_t<std::decay_t<F>>;
        TaskCompletionSource<R> source;
        auto task = source.GetTask();
        Post(
            [source, token, fn = std::forward<F>(fn)]() mutable {
                if (token.IsCancellationRequested()) {
                    source.SetException(std::make_exception_ptr(OperationCanceledException()));
                    return;
                }
                try {
                    if constexpr (std::is_void_v<R>) {
                        fn();
                        source.SetResult();
                    } else {
                        source.SetResult(fn());
                    }
                } catch (...) {
                    source.SetException(std::current_exception());
                }
            },
            [source]() mutable { source.SetException(std::make_exception_ptr(OperationCanceledException())); });
        return task;
    }

    // Stops taking jobs, cancels the queued ones, signals ShutdownToken and waits up to limit for
    // the running ones. True when every worker ended (and was joined); otherwise the remaining
    // threads are detached and end after their current job.
    bool Shutdown(std::chrono::milliseconds limit);
    // Fires at shutdown, for long jobs that should stop early.
    CancellationToken ShutdownToken() const;
    int ThreadCount() const;

private:
    struct State;
    void Post(std::function<void()> job, std::function<void()> cancel);

    std::shared_ptr<State> state_;
    std::vector<std::thread> threads_;
};

} // namespace Corvanel::Platform
