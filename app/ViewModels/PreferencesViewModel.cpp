// SPDX-License-Identifier: MIT
#include "app/ViewModels/PreferencesViewModel.h"

#include "app/ViewModels/Guard.h"

namespace Corvanel::Weather::ViewModels {

// Gives the preferences page its store; the pointer passes the null check first, because moving it
// leaves it empty.
PreferencesViewModel::PreferencesViewModel(std::shared_ptr<Stores::PreferencesStore> preferences)
{
    Guard::NotNull(preferences, "preferences");
    _preferences = std::move(preferences);
}

} // namespace Corvanel::Weather::ViewModels
