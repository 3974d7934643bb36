// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <memory>

namespace Corvanel::Weather::ViewModels {
class ModalDialogViewModel;
class ModalContentDialogViewModel;
} // namespace Corvanel::Weather::ViewModels

// The meta-object needs the dialogs' whole classes; they are a library of their own below the
// stores (app_dialog_viewmodels), so the stores link it and not the other view models.
Q_MOC_INCLUDE("app/ViewModels/ModalDialogViewModel.h")
Q_MOC_INCLUDE("app/ViewModels/ModalContentDialogViewModel.h")

namespace Corvanel::Weather::Stores {

// The two in-window dialogs every page uses: the container hands in its single instances, so
// every holder shows and drives the same two. A QObject so that layouts can open it.
class DialogStore final : public QObject, public std::enable_shared_from_this<DialogStore>
{
    Q_OBJECT
    Q_PROPERTY(Corvanel::Weather::ViewModels::ModalDialogViewModel* ModalDialog READ qmlModalDialog CONSTANT FINAL)
    Q_PROPERTY(Corvanel::Weather::ViewModels::ModalContentDialogViewModel* ModalContentDialog READ qmlModalContentDialog CONSTANT FINAL)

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
    ViewModels::ModalDialogViewModel *qmlModalDialog() const { return _modalDialog.get(); }
    ViewModels::ModalContentDialogViewModel *qmlModalContentDialog() const { return _modalContentDialog.get(); }

    std::shared_ptr<ViewModels::ModalDialogViewModel> _modalDialog;
    std::shared_ptr<ViewModels::ModalContentDialogViewModel> _modalContentDialog;
};

} // namespace Corvanel::Weather::Stores
