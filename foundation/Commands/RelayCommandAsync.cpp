// SPDX-License-Identifier: MIT
#include "foundation/Commands/RelayCommandAsync.h"

namespace Corvanel::Extensions::MVVM::V2 {

namespace {
// Runs an asynchronous operation as a command. Execute gives StartRun a lambda that passes the
// run's completion on to the stored operation, and CanExecute combines IsExecuting with the stored
// test. The shorter constructor supplies a test that answers true.
const std::function<bool()>& AlwaysTrue()
{
    static const std::function<bool()> test = [] { return true; };
    return test;
}
} // namespace

RelayCommandAsync::RelayCommandAsync(std::shared_ptr<IDispatcher> dispatcher, Operation methodToExecute)
    : RelayCommandAsync(std::move(dispatcher), std::move(methodToExecute), AlwaysTrue())
{
}

RelayCommandAsync::RelayCommandAsync(std::shared_ptr<IDispatcher> dispatcher, Operation methodToExecute,
                                     std::function<bool()> canExecuteEvaluator)
    : AsyncCommandBase(std::move(dispatcher)),
      _methodToExecute(std::move(methodToExecute)),
      _canExecuteEvaluator(std::move(canExecuteEvaluator))
{
}

bool RelayCommandAsync::CanExecute(const QVariant&)
{
    // Asked first, so the test is not called during a run.
    if (IsExecuting())
        return false;
    return _canExecuteEvaluator ? _canExecuteEvaluator() : true;
}

void RelayCommandAsync::Execute(const QVariant&)
{
    StartRun([this](AsyncCompletion completion) {
        // With no operation to end the run, the lambda has to complete it itself.
        if (!_methodToExecute) {
            completion.Complete();
            return;
        }
        _methodToExecute(completion);
    });
}

} // namespace Corvanel::Extensions::MVVM::V2
