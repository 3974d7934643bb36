// SPDX-License-Identifier: MIT
#include "app/Services/Api/DispatcherCall.h"

#include "platform/Threading/OperationCanceledException.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

namespace Corvanel::Weather::Services::Api {

namespace {

// Hands work to a UI dispatcher and blocks the calling thread until it ends, or withdraws it while
// it has not begun. Caller and posted closure share one CallShared block, whose state changes only
// under its mutex and settles the race between them: Pending goes either to Running and then Done,
// or to Dropped.
enum class CallState { Pending, Running, Done, Dropped };

struct CallShared {
    std::mutex Mutex;
    std::condition_variable_any Changed;
    CallState State = CallState::Pending;
    std::exception_ptr Error;
};

} // namespace

void DispatcherCall::Invoke(Extensions::MVVM::V2::IDispatcher &dispatcher, std::function<void()> work,
                            std::chrono::milliseconds limit, const Platform::CancellationToken &token) {
    // Held by shared_ptr because a dropped closure may still run after Invoke has thrown and its
    // stack frame is gone.
    auto shared = std::make_shared<CallShared>();
    dispatcher.Post([shared, work = std::move(work)] {
        {
            std::lock_guard lock(shared->Mutex);
            if (shared->State == CallState::Dropped)
                return;
            shared->State = CallState::Running;
        }
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(shared->Mutex);
            shared->Error = error;
            shared->State = CallState::Done;
        }
        shared->Changed.notify_all();
    });

    std::unique_lock lock(shared->Mutex);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::stop_token stop = token.StopToken();
    shared->Changed.wait_until(lock, stop, deadline, [&] { return shared->State == CallState::Done; });
    // The lock is held from the end of the wait, so the closure cannot become Running between this
    // test and Dropped.
    if (shared->State == CallState::Pending) {
        shared->State = CallState::Dropped;
        if (token.IsCancellationRequested())
            throw Platform::OperationCanceledException();
        throw DispatcherTimeoutException("The UI thread did not take up the work within " +
                                         std::to_string(limit.count()) + " ms");
    }
    // Neither the limit nor the token ends this wait: with a limit of 200 ms, work that starts at
    // 150 and takes 300 returns at 450.
    shared->Changed.wait(lock, [&] { return shared->State == CallState::Done; });
    if (shared->Error)
        std::rethrow_exception(shared->Error);
}

} // namespace Corvanel::Weather::Services::Api
