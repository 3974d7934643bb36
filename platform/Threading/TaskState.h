// SPDX-License-Identifier: MIT
#pragma once

// Internal: the shared state behind Task<T> and TaskCompletionSource<T>.
#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/UnobservedTaskException.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Corvanel::Platform::Detail {

// Carries one result or failure from a producer to its waiters and continuations. Complete fills
// it once under the mutex, then wakes waiters and runs continuations; Wait blocks until then or
// until its token ends the wait. A void task stores std::monostate, so both cases share the same
// code.
template <typename T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct TaskState {
    std::mutex Mutex;
    std::condition_variable_any Done;
    bool Completed = false;
    bool Observed = false;
    std::optional<TaskValue<T>> Value;
    std::exception_ptr Error;
    std::vector<std::function<void()>> Continuations;

    ~TaskState() {
        // No lock is needed, as the last owner is letting go. Wait does not set Observed, so
        // waiting alone leaves a failure unobserved.
        if (Error && !Observed)
            UnobservedTaskException::Raise(Error);
    }

    template <typename Fill>
    bool Complete(Fill fill) {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(Mutex);
            if (Completed)
                return false;
            // The result is stored before Completed is set, both under the lock, so whoever sees
            // Completed also sees the result.
            fill();
            Completed = true;
            continuations.swap(Continuations);
        }
        Done.notify_all();
        // Run outside the lock, because a continuation may call Get() on this task, which locks
        // the same non-recursive mutex.
        for (auto &continuation : continuations)
            continuation();
        return true;
    }

    // True once completed; false when the token fired or its deadline passed first.
    bool Wait(const CancellationToken &token) {
        std::unique_lock lock(Mutex);
        const std::stop_token stop = token.StopToken();
        // Completion is tested first, so a finished task gives true even with a cancelled token.
        // The loop goes round again to tell completion from a stop or timeout.
        while (!Completed) {
            if (token.IsCancellationRequested())
                return false;
            if (const auto deadline = token.Deadline())
                Done.wait_until(lock, stop, *deadline, [this] { return Completed; });
            else
                Done.wait(lock, stop, [this] { return Completed; });
        }
        return true;
    }
};

} // namespace Corvanel::Platform::Detail
