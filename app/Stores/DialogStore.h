// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace Corvanel::Weather::ViewModels {
class ModalDialogViewModel;
class ModalContentDialogViewModel;
} // namespace Corvanel::Weather::ViewModels

namespace Corvanel::Weather::Stores {

// The two in-window dialogs every page uses: the container hands in its single instances, so
// every holder shows and drives the same two.
class DialogStore final
{
public:
    DialogStore(std::shared_ptr<ViewModels::ModalDialogViewModel> modalDialog,
                std::shared_ptr<ViewModels::ModalContentDialogViewModel> modalContentDialog)
        : _modalDialog(std::move(modalDialog))
        , _modalContentDialog(std::move(modalContentDialog))
    {
    }

    const std::shared_ptr<ViewModels::ModalDialogViewModel> &ModalDialog() const { return _modalDialog; }
    const std::shared_ptr<ViewModels::ModalContentDialogViewModel> &ModalContentDialog() const { return _modalContentDialog; }

private:
    std::shared_ptr<ViewModels::ModalDialogViewModel> _modalDialog;
    std::shared_ptr<ViewModels::ModalContentDialogViewModel> _modalContentDialog;
};

} // namespace Corvanel::Weather::Stores
