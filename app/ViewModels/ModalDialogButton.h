// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "foundation/Models/ModelBase.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/Task.h"

#include <QString>

#include <functional>
#include <memory>

namespace Corvanel::Weather::ViewModels {

// One button of the message modal: its action, then the modal's closing. The command is made
// once, so a click in progress keeps that button disabled until it ends.
class ModalDialogButton : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* Command READ Command CONSTANT FINAL)

public:
    using AsyncAction = std::function<Platform::Task<void>()>;

    // Without a logger nothing is logged, neither the click nor a failure.
    ModalDialogButton(QString text, AsyncAction onClickAsync, AsyncAction closeAsync,
                      std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
                      std::shared_ptr<Platform::ILogger> logger = nullptr);
    ~ModalDialogButton() override;

    const QString &Text() const { return _text; }
    Extensions::MVVM::V2::CommandBase *Command() const { return _command.get(); }

private:
    void RunClick(std::function<void()> done);
    void LogFailure(std::exception_ptr error);

    QString _text;
    AsyncAction _onClickAsync;
    AsyncAction _closeAsync;
    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<Extensions::MVVM::V2::CommandBase> _command;
};

} // namespace Corvanel::Weather::ViewModels
