// SPDX-License-Identifier: MIT
#include "app/ViewModels/RootViewModel.h"

#include "app/ViewModels/Guard.h"
#include "app/ViewModels/TabViewModel.h"

namespace Corvanel::Weather::ViewModels {

// Sets up the root layout: the router is checked, stored and at once sent to the tab menu, and the
// stores follow.
RootViewModel::RootViewModel(std::shared_ptr<Services::Routing::IRouter> router,
                             std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                             std::shared_ptr<Stores::StatusStore> statusStore,
                             std::shared_ptr<Stores::DialogStore> dialogStore)
{
    Guard::NotNull(router, "router");
    _router = std::move(router);
    // Uses the member, as the parameter has been moved from. Code run by this navigation finds the
    // stores here not yet set.
    _router->Navigate<TabViewModel>();
    _preferencesStore = std::move(preferencesStore);
    SetStatusStore(std::move(statusStore));
    SetDialogStore(std::move(dialogStore));
}

} // namespace Corvanel::Weather::ViewModels
