// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/TaskState.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace Corvanel::Platform {

template <typename T>
class TaskCompletionSource;

// A handle on the result of work running elsewhere (a WorkerPool job or a TaskCompletionSource).
// Unlike a std::async future it never blocks when destroyed: dropping or abandoning the handle
// leaves the work to finish on its own. A failure that nobody reads goes to
// UnobservedTaskException once the last handle and the producer have let go.
template <typename T>
class Task {
public:
    Task() = default;

    static Task FromResult(Detail::TaskValue<T> value)
        requires(!std::is_void_v<T>);
    static Task CompletedTask()
        requires(std::is_void_v<T>);
    static Task FromException(std::exception_ptr error);

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const {
        if (!state_)
            return false;
        std::lock_guard lock(state_->Mutex);
        return state_->Completed;
    }
    bool IsFaulted() const {
        if (!state_)
            return false;
        std::lock_guard lock(state_->Mutex);
        return state_->Completed && state_->Error;
    }

    // Waits until the task completes (true) or the token fires / its deadline passes (false).
    bool Wait(const CancellationToken &token = {}) const { return Require().Wait(token); }
    bool WaitFor(std::chrono::steady_clock::duration timeout) const {
        return Wait(CancellationToken().WithTimeout(timeout));
    }

    // Waits without limit, then returns the result or rethrows the failure.
    Detail::TaskValue<T> Get() const
        requires(!std::is_void_v<T>)
    {
        auto &state = Require();
        state.Wait({});
        std::lock_guard lock(state.Mutex);
        state.Observed = true;
        if (state.Error)
            std::rethrow_exception(state.Error);
        return *state.Value;
    }
    void Get() const
        requires(std::is_void_v<T>)
    {
        auto &state = Require();
        state.Wait({});
        std::lock_guard lock(state.Mutex);
        state.Observed = true;
        if (state.Error)
            std::rethrow_exception(state.Error);
    }

    // The failure of a completed task (nothing while running or on success); marks it observed.
    std::exception_ptr Exception() const {
        auto &state = Require();
        std::lock_guard lock(state.Mutex);
        if (!state.Completed)
            return nullptr;
        state.Observed = true;
        return state.Error;
    }

    // Runs once the task completes: on the completing thread, or at once when already complete.
    void OnCompleted(std::function<void()> continuation) const {
        auto &state = Require();
        {
            std::lock_guard lock(state.Mutex);
            if (!state.Completed) {
                state.Continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation();
    }

    // Lets go of the work without waiting for it.
    void Abandon() { state_.reset(); }

private:
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    Detail::TaskState<T> &Require() const {
        if (!state_)
            throw std::logic_error("Task has no state");
        return *state_;
    }

    std::shared_ptr<Detail::TaskState<T>> state_;
};

// The producing side of a Task. Completing twice is ignored (the first result stays).
template <typename T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<Detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    bool SetResult(Detail::TaskValue<T> value)
        requires(!std::is_void_v<T>)
    {
        return state_->Complete([&] { state_->Value.emplace(std::move(value)); });
    }
    bool SetResult()
        requires(std::is_void_v<T>)
    {
        return state_->Complete([&] { state_->Value.emplace(); });
    }
    bool SetException(std::exception_ptr error) {
        return state_->Complete([&] { state_->Error = std::move(error); });
    }

private:
    std::shared_ptr<Detail::TaskState<T>> state_;
};

template <typename T>
Task<T> Task<T>::FromResult(Detail::TaskValue<T> value)
    requires(!std::is_void_v<T>)
{
    TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

template <typename T>
Task<T> Task<T>::CompletedTask()
    requires(std::is_void_v<T>)
{
    TaskCompletionSource<T> source;
    source.SetResult();
    return source.GetTask();
}

template <typename T>
Task<T> Task<T>::FromException(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(error));
    return source.GetTask();
}

} // namespace Corvanel::Platform
