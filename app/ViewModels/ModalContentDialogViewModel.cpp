// SPDX-License-Identifier: MIT
#include "app/ViewModels/ModalContentDialogViewModel.h"

namespace Corvanel::Weather::ViewModels {

// The collection is created once and then only refilled, because the Buttons property is CONSTANT
// and a view keeps the pointer it read first.
ModalContentDialogViewModel::ModalContentDialogViewModel()
    : _buttons(std::make_unique<ButtonCollection>())
{
}

void ModalContentDialogViewModel::SetTitle(QString value)
{
    // Has to be read before the move below empties value. A null string gives false, an empty but
    // non-null one gives true.
    const bool hasTitle = !value.isNull();
    NotifyOfChange(TitleProperty, std::move(value), m_Title);
    SetHasTitle(hasTitle);
}

void ModalContentDialogViewModel::Cancel()
{
    // The search ends at the first cancelling button, even if that one is disabled.
    for (const ButtonPointer &button : _buttons->Items()) {
        if (!button || !button->IsCancel())
            continue;
        const QVariant parameter = QVariant::fromValue<QObject *>(button.get());
        if (button->IsEnabled() && button->Command() && button->Command()->CanExecute(parameter))
            button->Command()->Execute(parameter);
        // Leaving right after Execute matters: the command may change the button collection, and
        // the loop must not continue over it.
        return;
    }
}

} // namespace Corvanel::Weather::ViewModels
