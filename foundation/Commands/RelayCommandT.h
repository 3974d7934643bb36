// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"
#include "foundation/Commands/CommandParameter.h"

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

// A command whose action and test take the parameter as a T (see ConvertCommandParameter;
// a parameter of another type is an InvalidCastError).
template <typename T>
class RelayCommandT final : public CommandBase
{
public:
    explicit RelayCommandT(std::function<void(T)> methodToExecute)
        : RelayCommandT(std::move(methodToExecute), AlwaysTrue())
    {
    }
    // Either callable may be empty: an empty test counts as true and an empty action as nothing to
    // do.
    RelayCommandT(std::function<void(T)> methodToExecute, std::function<bool(T)> canExecuteEvaluator)
        : _methodToExecute(std::move(methodToExecute)),
          _canExecuteEvaluator(std::move(canExecuteEvaluator))
    {
    }

    bool CanExecute(const QVariant& parameter = QVariant()) final
    {
        // Converts even when there is no test to call, so a wrong type throws here as well as in
        // Execute. An empty variant throws for a T of int but reaches the test as a null text for
        // QString.
        T value = ConvertCommandParameter<T>(parameter);
        return _canExecuteEvaluator ? _canExecuteEvaluator(std::move(value)) : true;
    }

    void Execute(const QVariant& parameter = QVariant()) final
    {
        // Does not ask the test. A failed conversion throws to the caller before the action has
        // started.
        T value = ConvertCommandParameter<T>(parameter);
        if (_methodToExecute)
            _methodToExecute(std::move(value));
    }

private:
    static const std::function<bool(T)>& AlwaysTrue()
    {
        // Takes its argument by value to match the signature of a real test.
        static const std::function<bool(T)> test = [](T) { return true; };
        return test;
    }

    std::function<void(T)> _methodToExecute;
    std::function<bool(T)> _canExecuteEvaluator;
};

} // namespace Corvanel::Extensions::MVVM::V2
