// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/AsyncCommandBase.h"
#include "foundation/Commands/CommandParameter.h"

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

// RelayCommandAsync with the parameter converted to T; a parameter of the wrong type ends the
// run as a failure.
template <typename T>
class RelayCommandAsyncT final : public AsyncCommandBase
{
public:
    using Operation = std::function<void(T, AsyncCompletion)>;

    RelayCommandAsyncT(std::shared_ptr<IDispatcher> dispatcher, Operation methodToExecute)
        : RelayCommandAsyncT(std::move(dispatcher), std::move(methodToExecute), AlwaysTrue())
    {
    }
    RelayCommandAsyncT(std::shared_ptr<IDispatcher> dispatcher, Operation methodToExecute,
                       std::function<bool(T)> canExecuteEvaluator)
        : AsyncCommandBase(std::move(dispatcher)),
          _methodToExecute(std::move(methodToExecute)),
          _canExecuteEvaluator(std::move(canExecuteEvaluator))
    {
    }

    bool CanExecute(const QVariant& parameter = QVariant()) final
    {
        // Tested before the conversion, so during a run even a parameter of the wrong type just
        // gives false; otherwise the conversion below throws InvalidCastError out of this method.
        if (IsExecuting())
            return false;
        T value = ConvertCommandParameter<T>(parameter);
        return _canExecuteEvaluator ? _canExecuteEvaluator(std::move(value)) : true;
    }

    void Execute(const QVariant& parameter = QVariant()) final
    {
        // The parameter is captured by value because the default argument is a temporary that ends
        // with the call to Execute, and the lambda must not depend on it.
        StartRun([this, parameter](AsyncCompletion completion) {
            // Converting inside the lambda makes a wrong type an error of the run rather than of
            // Execute's own body. It comes before the check for an operation, so it is reported
            // even when there is none.
            T value = ConvertCommandParameter<T>(parameter);
            if (!_methodToExecute) {
                completion.Complete();
                return;
            }
            _methodToExecute(std::move(value), completion);
        });
    }

private:
    static const std::function<bool(T)>& AlwaysTrue()
    {
        // One test exists per T, shared by the commands of that type.
        static const std::function<bool(T)> test = [](T) { return true; };
        return test;
    }

    Operation _methodToExecute;
    std::function<bool(T)> _canExecuteEvaluator;
};

} // namespace Corvanel::Extensions::MVVM::V2
