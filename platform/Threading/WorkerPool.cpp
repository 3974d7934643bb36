// SPDX-License-Identifier: MIT
#include "platform/Threading/WorkerPool.h"

#include "platform/Threading/CancellationTokenSource.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Corvanel::Platform {

// Runs queued jobs on worker threads that share one mutex-guarded State. Post queues a job and
// wakes a worker, or has Grow start another thread in on-demand mode; Work takes jobs until the
// pool stops or the thread has idled too long. Shutdown sets Stopping, cancels what is still
// queued and waits for Live to reach zero. Each thread holds a reference to State, so detached
// threads can outlive the pool object. Jobs are run and cancelled outside the mutex.
struct WorkerPool::State {
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Exited;
    std::deque<std::unique_ptr<Job>> Queue;
    bool Stopping = false;
    // Workers started or about to start; raised before the thread exists, so that Shutdown cannot
    // miss one.
    int Live = 0;
    int Idle = 0; // workers waiting for a job
    std::optional<std::chrono::milliseconds> IdleLimit; // set: threads on demand
    CancellationTokenSource Shutdown;

    static void Work(const std::shared_ptr<State> &state) {
        for (;;) {
            std::unique_ptr<Job> job;
            {
                std::unique_lock lock(state->Mutex);
                const auto ready = [&] { return state->Stopping || !state->Queue.empty(); };
                ++state->Idle;
                // The predicate is tested again at the timeout, so a job that arrives just then is
                // still taken; false means the limit passed with nothing to do.
                const bool woken = state->IdleLimit ? state->Wake.wait_for(lock, *state->IdleLimit, ready)
                                                    : (state->Wake.wait(lock, ready), true);
                --state->Idle;
                // Stopping wins over a non-empty queue: jobs still queued belong to Shutdown,
                // which cancels them.
                if (state->Stopping || !woken) {
                    --state->Live;
                    state->Exited.notify_all();
                    return;
                }
                job = std::move(state->Queue.front());
                state->Queue.pop_front();
            }
            job->Run();
        }
    }
};

WorkerPool::WorkerPool(int threadCount) : state_(std::make_shared<State>()) {
    const int count = threadCount > 0 ? threadCount : 1;
    state_->Live = count;
    threads_.reserve(count);
    for (int i = 0; i < count; ++i)
        threads_.emplace_back([state = state_] { State::Work(state); });
}

WorkerPool::WorkerPool(OnDemand threads) : state_(std::make_shared<State>()) {
    state_->IdleLimit = std::max(threads.IdleLimit, std::chrono::milliseconds(1));
}

WorkerPool::~WorkerPool() {
    Shutdown(std::chrono::milliseconds(0));
}

void WorkerPool::Post(std::unique_ptr<Job> job) {
    bool grow = false;
    {
        std::lock_guard lock(state_->Mutex);
        if (!state_->Stopping) {
            state_->Queue.push_back(std::move(job));
            state_->Wake.notify_one();
            // Each idle worker takes one queued job; a job beyond them gets a thread of its own.
            grow = state_->IdleLimit && state_->Queue.size() > static_cast<std::size_t>(state_->Idle);
            // With one idle worker, a first job compares 1 > 1 and adds no thread; a second one
            // posted before that worker wakes compares 2 > 1 and adds one.
            if (grow)
                ++state_->Live;
        }
    }
    // job is still set only when it was not moved into the queue.
    if (job)
        job->Cancel(); // the pool is shutting down
    else if (grow)
        Grow();
}

void WorkerPool::Grow() {
    try {
        // Detached: the thread holds the state, and Shutdown counts it through Live.
        std::thread([state = state_] { State::Work(state); }).detach();
    } catch (...) {
        // No thread to be had: the job waits for a busy worker, or fails when there is none.
        std::deque<std::unique_ptr<Job>> orphans;
        {
            std::lock_guard lock(state_->Mutex);
            --state_->Live;
            state_->Exited.notify_all();
            if (state_->Live == 0)
                orphans.swap(state_->Queue);
        }
        for (auto &orphan : orphans)
            orphan->Cancel();
    }
}

bool WorkerPool::Shutdown(std::chrono::milliseconds limit) {
    std::deque<std::unique_ptr<Job>> dropped;
    bool allEnded = false;
    {
        std::unique_lock lock(state_->Mutex);
        state_->Stopping = true;
        dropped.swap(state_->Queue);
        state_->Wake.notify_all();
    }
    state_->Shutdown.Cancel();
    for (auto &job : dropped)
        job->Cancel();
    {
        std::unique_lock lock(state_->Mutex);
        allEnded = state_->Exited.wait_for(lock, limit, [&] { return state_->Live == 0; });
    }
    for (auto &thread : threads_) {
        if (!thread.joinable())
            continue;
        // Joining happens only once Live is zero, so it cannot wait on a running job. Otherwise
        // the thread must be detached, because destroying a joinable std::thread terminates the
        // process.
        if (allEnded)
            thread.join();
        else
            thread.detach();
    }
    return allEnded;
}

CancellationToken WorkerPool::ShutdownToken() const {
    return state_->Shutdown.Token();
}

int WorkerPool::ThreadCount() const {
    std::lock_guard lock(state_->Mutex);
    return state_->Live;
}

} // namespace Corvanel::Platform
