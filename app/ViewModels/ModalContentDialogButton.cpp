// SPDX-License-Identifier: MIT
#include "app/ViewModels/ModalContentDialogButton.h"

namespace Corvanel::Weather::ViewModels {

// Fixes the caption, command and cancel flag for the button's life; only the enabled flag has a
// setter and can change later.
ModalContentDialogButton::ModalContentDialogButton(
    QString text, std::shared_ptr<Extensions::MVVM::V2::CommandBase> command, bool isEnabled, bool isCancel)
    : _text(std::move(text))
    , _command(std::move(command))
    , _isCancel(isCancel)
{
    SetIsEnabled(isEnabled);
}

} // namespace Corvanel::Weather::ViewModels
