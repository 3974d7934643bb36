// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"
#include "foundation/Models/ModelBase.h"

#include <QString>

#include <memory>

namespace Corvanel::Weather::ViewModels {

// One button of the content modal: its caption, the creator's command and an enabled flag. The
// cancelling button (at most one) is also what Escape presses.
class ModalContentDialogButton : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* Command READ Command CONSTANT FINAL)
    TAVELO_PROPERTY(bool, IsEnabled, false)

public:
    ModalContentDialogButton(QString text, std::shared_ptr<Extensions::MVVM::V2::CommandBase> command,
                             bool isEnabled, bool isCancel = false);

    const QString &Text() const { return _text; }
    Extensions::MVVM::V2::CommandBase *Command() const { return _command.get(); }
    bool IsCancel() const { return _isCancel; }

private:
    QString _text;
    std::shared_ptr<Extensions::MVVM::V2::CommandBase> _command;
    bool _isCancel;
};

} // namespace Corvanel::Weather::ViewModels
