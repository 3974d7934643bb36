// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::ViewModels {

// What a page view looks for on its data context: the flag it sets when the view is loaded
// (true) and unloaded (false).
class IActivatableViewModel
{
public:
    virtual ~IActivatableViewModel() = default;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
};

} // namespace Corvanel::Weather::ViewModels
