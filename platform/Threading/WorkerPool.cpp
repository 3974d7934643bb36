// SPDX-License-Identifier: MIT
#include "platform/Threading/WorkerPool.h"

#include "platform/Threading/CancellationTokenSource.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvanel::Platform {

struct WorkerPool::State {
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Exited;
    std::deque<std::unique_ptr<Job>> Queue;
    bool Stopping = false;
    int Live = 0;
    CancellationTokenSource Shutdown;

    static void Work(const std::shared_ptr<State> &state) {
        for (;;) {
            std::unique_ptr<Job> job;
            {
                std::unique_lock lock(state->Mutex);
                state->Wake.wait(lock, [&] { return state->Stopping || !state->Queue.empty(); });
                if (state->Stopping) {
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

WorkerPool::~WorkerPool() {
    Shutdown(std::chrono::milliseconds(0));
}

void WorkerPool::Post(std::unique_ptr<Job> job) {
    {
        std::lock_guard lock(state_->Mutex);
        if (!state_->Stopping) {
            state_->Queue.push_back(std::move(job));
            state_->Wake.notify_one();
            return;
        }
    }
    job->Cancel();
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
    return static_cast<int>(threads_.size());
}

} // namespace Corvanel::Platform
