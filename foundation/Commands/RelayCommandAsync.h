// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/AsyncCommandBase.h"

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

// A command over an asynchronous operation. The operation receives its AsyncCompletion and
// ends the run through it, from any thread.
class RelayCommandAsync final : public AsyncCommandBase
{
public:
    using Operation = std::function<void(AsyncCompletion)>;

    RelayCommandAsync(std::shared_ptr<IDispatcher> dispatcher, Operation methodToExecute);
    RelayCommandAsync(std::shared_ptr<IDispatcher> dispatcher, Operation methodToExecute,
                      std::function<bool()> canExecuteEvaluator);

    // False while a run is in flight, else the test's answer.
    bool CanExecute(const QVariant& parameter = QVariant()) final;
    // Starts a run and returns; neither the test nor a run in flight is consulted.
    void Execute(const QVariant& parameter = QVariant()) final;

private:
    Operation _methodToExecute;
    std::function<bool()> _canExecuteEvaluator;
};

} // namespace Corvanel::Extensions::MVVM::V2
