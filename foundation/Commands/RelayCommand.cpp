// SPDX-License-Identifier: MIT
#include "foundation/Commands/RelayCommand.h"

namespace Corvanel::Extensions::MVVM::V2 {

namespace {
// Holds an action and a test and calls them on request. The shorter constructor delegates with a
// shared test that answers true, so both constructors fill the same two fields. Either callable
// may be empty, which the calling methods check first.
const std::function<bool()>& AlwaysTrue()
{
    static const std::function<bool()> test = [] { return true; };
    return test;
}
} // namespace

RelayCommand::RelayCommand(std::function<void()> methodToExecute)
    : RelayCommand(std::move(methodToExecute), AlwaysTrue())
{
}

RelayCommand::RelayCommand(std::function<void()> methodToExecute,
                           std::function<bool()> canExecuteEvaluator)
    : _methodToExecute(std::move(methodToExecute)), _canExecuteEvaluator(std::move(canExecuteEvaluator))
{
}

bool RelayCommand::CanExecute(const QVariant&)
{
    return _canExecuteEvaluator ? _canExecuteEvaluator() : true;
}

void RelayCommand::Execute(const QVariant&)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (_methodToExecute)
        _methodToExecute();
}

} // namespace Corvanel::Extensions::MVVM::V2
