// SPDX-License-Identifier: MIT
#include "foundation/Commands/AsyncCommandBase.h"

#include <QPointer>

#include <stdexcept>

namespace Corvanel::Extensions::MVVM::V2 {

// Keeps the count of running operations and announces each change to it. StartRun raises the count
// at once, while the completion lowers it in work posted to the dispatcher.
AsyncCommandBase::AsyncCommandBase(std::shared_ptr<IDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher))
{
    if (!_dispatcher)
        throw std::invalid_argument("dispatcher");
}

AsyncCommandBase::~AsyncCommandBase() = default;

void AsyncCommandBase::StartRun(const std::function<void(AsyncCompletion)>& start)
{
    ++_runsInFlight;
    RaiseCanExecuteChanged();

    QPointer<AsyncCommandBase> self(this);
    // The dispatcher is captured by value: a completion may outlive the command.
    AsyncCompletion completion([self, dispatcher = _dispatcher](std::exception_ptr error) {
        dispatcher->Post([self, error] {
            // Checked when the posted work runs, as the command may be gone by then; the error is
            // rethrown either way.
            if (self) {
                --self->_runsInFlight;
                self->RaiseCanExecuteChanged();
            }
            if (error)
                std::rethrow_exception(error);
        });
    });
    try {
        start(completion);
    } catch (...) {
        // Ignored if start had already ended the run before it threw.
        completion.Fail(std::current_exception());
    }
}

} // namespace Corvanel::Extensions::MVVM::V2
