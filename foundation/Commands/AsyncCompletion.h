// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace Corvanel::Extensions::MVVM::V2 {

// The ending of one asynchronous operation, handed to the operation when it starts. Call
// Complete or Fail once, from any thread; later calls are ignored. When the last copy goes
// away without either, the operation counts as failed, so every run ends exactly once.
class AsyncCompletion
{
public:
    using Handler = std::function<void(std::exception_ptr error)>;

    explicit AsyncCompletion(Handler onEnded);

    void Complete() const;
    void Fail(std::exception_ptr error) const;
    bool IsEnded() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// Failure of an operation that dropped its completion without ending.
class AbandonedOperationError : public std::exception
{
public:
    const char* what() const noexcept override;
};

} // namespace Corvanel::Extensions::MVVM::V2
