// SPDX-License-Identifier: MIT
#include "app/ViewModels/ModalContentDialogViewModel.h"

namespace Corvanel::Weather::ViewModels {

ModalContentDialogViewModel::ModalContentDialogViewModel()
    : _buttons(std::make_unique<ButtonCollection>())
{
}

void ModalContentDialogViewModel::SetTitle(QString value)
{
    const bool hasTitle = !value.isNull();
    NotifyOfChange(TitleProperty, std::move(value), m_Title);
    SetHasTitle(hasTitle);
}

} // namespace Corvanel::Weather::ViewModels
