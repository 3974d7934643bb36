// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Base/IActivatableViewModel.h"
#include "app/ViewModels/Base/ViewModelBase.h"

namespace Corvanel::Weather::ViewModels {

// A page view model with an activation flag of its own: every setting to true runs
// OnActivated (also when it already was true); false only stores and announces. The flag is a
// separate member from ModelBase's plain IsActive, which activation never reads or changes
// (ModelBase::IsActive() still reaches that one); "IsActive" announcements and QML see this one.
class ActivatableViewModelBase : public Corvanel::Weather::ViewModels::ViewModelBase, public IActivatableViewModel
{
    Q_OBJECT
    TAVELO_PROPERTY_CUSTOM(bool, IsActive, false)

public:
    bool IsActive() const override { return m_IsActive; }
    void SetIsActive(bool value) override
    {
        NotifyOfChange(IsActiveProperty, value, m_IsActive);
        if (value)
            OnActivated();
    }

protected:
    ActivatableViewModelBase() = default;
    virtual void OnActivated() {}
};

} // namespace Corvanel::Weather::ViewModels
