// SPDX-License-Identifier: MIT
#include "foundation/Commands/AsyncCompletion.h"

#include <atomic>

namespace Corvanel::Extensions::MVVM::V2 {

// Holds the one state that all copies of a completion share. Complete, Fail and the destructor of
// the state compete for the same atomic flag, and the first to set it calls the handler.
struct AsyncCompletion::State
{
    explicit State(Handler handler) : OnEnded(std::move(handler)) {}
    ~State()
    {
        if (!Ended.exchange(true) && OnEnded)
            OnEnded(std::make_exception_ptr(AbandonedOperationError()));
    }

    void End(std::exception_ptr error)
    {
        // The exchange returns the old value, so of two threads ending together just one sees
        // false.
        if (!Ended.exchange(true) && OnEnded)
            OnEnded(std::move(error));
    }

    Handler OnEnded;
    std::atomic<bool> Ended{false};
};

AsyncCompletion::AsyncCompletion(Handler onEnded)
    : _state(std::make_shared<State>(std::move(onEnded)))
{
}

void AsyncCompletion::Complete() const
{
    // A null error tells the handler that the operation succeeded.
    _state->End(nullptr);
}

void AsyncCompletion::Fail(std::exception_ptr error) const
{
    _state->End(std::move(error));
}

bool AsyncCompletion::IsEnded() const
{
    return _state->Ended.load();
}

const char* AbandonedOperationError::what() const noexcept
{
    return "The asynchronous operation ended without completing.";
}

} // namespace Corvanel::Extensions::MVVM::V2
