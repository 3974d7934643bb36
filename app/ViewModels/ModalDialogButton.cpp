// SPDX-License-Identifier: MIT
#include "app/ViewModels/ModalDialogButton.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "foundation/Commands/RelayCommandAsync.h"
#include "platform/Logging/NullLogger.h"

namespace Corvanel::Weather::ViewModels {

using Extensions::MVVM::V2::AsyncCompletion;
using Extensions::MVVM::V2::RelayCommandAsync;
using Logging::LogEvents;
using Logging::LoggerExtensions;

// Runs a click in two stages, the button's own action and then the modal's closing, behind one
// asynchronous command. The command calls RunClick, which logs failures instead of passing them on
// and calls done when the run is over. A missing logger is replaced here, so the other methods use
// _logger without a null test.
ModalDialogButton::ModalDialogButton(QString text, AsyncAction onClickAsync, AsyncAction closeAsync,
                                     std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
                                     std::shared_ptr<Platform::ILogger> logger)
    : _text(std::move(text))
    , _onClickAsync(std::move(onClickAsync))
    , _closeAsync(std::move(closeAsync))
    , _logger(Platform::NullLogger::OrNull(std::move(logger)))
{
    _command = std::make_unique<RelayCommandAsync>(std::move(dispatcher), [this](AsyncCompletion done) {
        // Closing clears the modal's buttons, which may drop this one while its click runs.
        RunClick([done, keepAlive = weak_from_this().lock()] { done.Complete(); });
    });
}

ModalDialogButton::~ModalDialogButton() = default;

void ModalDialogButton::LogFailure(std::exception_ptr error)
{
    LoggerExtensions::ButtonActionFailed(*_logger, LogEvents::Modals::ButtonActionFailed,
                                         Platform::LogException::From(error), _text);
}

// Every path ends the run normally; a failed action leaves the modal open.
void ModalDialogButton::RunClick(std::function<void()> done)
{
    // Captures done by value, since this may run from a continuation long after RunClick has
    // returned.
    auto runClose = [this, done] {
        if (!_closeAsync) {
            done();
            return;
        }
        // Covers a close action that throws before it returns a task; a task that fails later is
        // handled in its continuation. Both are logged and both end the run.
        try {
            Platform::Task<void> closing = _closeAsync();
            // The continuation holds a copy of its own task so that it can ask for the exception.
            closing.OnCompleted([this, closing, done] {
                if (auto error = closing.Exception())
                    LogFailure(error);
                done();
            });
        } catch (...) {
            LogFailure(std::current_exception());
            done();
        }
    };
    try {
        if (_logger->IsEnabled(Platform::LogLevel::Debug))
            LoggerExtensions::ButtonClicked(*_logger, LogEvents::Modals::ButtonClicked, _text);
        // A button without an action, such as a plain dismiss button, goes straight to closing.
        if (!_onClickAsync) {
            runClose();
            return;
        }
        Platform::Task<void> clicking = _onClickAsync();
        clicking.OnCompleted([this, clicking, done, runClose] {
            if (auto error = clicking.Exception()) {
                LogFailure(error);
                // Ends the run without runClose: the command is released and the modal stays open,
                // so the user can press again.
                done();
                return;
            }
            runClose();
        });
    } catch (...) {
        // An action that throws directly is treated like one whose task failed.
        LogFailure(std::current_exception());
        done();
    }
}

} // namespace Corvanel::Weather::ViewModels
