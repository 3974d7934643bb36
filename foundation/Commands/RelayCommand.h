// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

// A command over an action without arguments; the parameter is ignored.
class RelayCommand final : public CommandBase
{
public:
    explicit RelayCommand(std::function<void()> methodToExecute);
    RelayCommand(std::function<void()> methodToExecute, std::function<bool()> canExecuteEvaluator);

    bool CanExecute(const QVariant& parameter = QVariant()) final;
    // Runs the action without consulting the test; the binding does that first.
    void Execute(const QVariant& parameter = QVariant()) final;

private:
    std::function<void()> _methodToExecute;
    std::function<bool()> _canExecuteEvaluator;
};

} // namespace Corvanel::Extensions::MVVM::V2
