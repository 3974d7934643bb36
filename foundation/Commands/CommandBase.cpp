// SPDX-License-Identifier: MIT
#include "foundation/Commands/CommandBase.h"

namespace Corvanel::Extensions::MVVM::V2 {

// Raises the revision before the signal, so bindings that re-read it find a changed value.
CommandBase::~CommandBase() = default;

void CommandBase::RaiseCanExecuteChanged()
{
    ++_revision;
    Q_EMIT CanExecuteChanged();
}

} // namespace Corvanel::Extensions::MVVM::V2
