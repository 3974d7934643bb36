// SPDX-License-Identifier: MIT
#include "app/Controls/AsyncUserControl.h"

#include "app/ViewModels/Base/IActivatableViewModel.h"

namespace Corvanel::Weather::Controls {

AsyncUserControl::AsyncUserControl(QQuickItem *parent) : QQuickItem(parent) {}

void AsyncUserControl::setDataContext(QObject *context)
{
    if (context == m_dataContext)
        return;
    m_dataContext = context;
    emit dataContextChanged();
}

void AsyncUserControl::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Loaded once built and in a window, as the toolkit's loaded notification comes after
    // the view is complete.
    if (change == ItemSceneChange && isComponentComplete())
        SetActive(value.window != nullptr);
}

void AsyncUserControl::componentComplete()
{
    QQuickItem::componentComplete();
    if (window() != nullptr)
        SetActive(true);
}

void AsyncUserControl::SetActive(bool active)
{
    if (auto *activatable = dynamic_cast<ViewModels::IActivatableViewModel *>(m_dataContext.data()))
        activatable->SetIsActive(active);
}

} // namespace Corvanel::Weather::Controls
