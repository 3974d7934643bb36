// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/AsyncCompletion.h"
#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"

#include <functional>
#include <memory>

namespace Corvanel::Extensions::MVVM::V2 {

// The run bookkeeping of the asynchronous commands. Runs may overlap: the command cannot
// execute while any run is in flight, and CanExecuteChanged is raised at every start and end.
// Each run's end is posted to the dispatcher (the UI thread); a failure is then rethrown
// there, inside the posted work, for the application's UI-thread exception handler.
class AsyncCommandBase : public CommandBase
{
public:
    ~AsyncCommandBase() override;

    bool IsExecuting() const { return _runsInFlight > 0; }
    int RunsInFlight() const { return _runsInFlight; }

protected:
    explicit AsyncCommandBase(std::shared_ptr<IDispatcher> dispatcher);

    // Marks a run as started, then calls start with the run's completion; an exception from
    // start ends the run as a failure.
    void StartRun(const std::function<void(AsyncCompletion)>& start);

private:
    std::shared_ptr<IDispatcher> _dispatcher;
    int _runsInFlight = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
