// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace Corvanel::Weather::ViewModels {
class ActivatableViewModelBase;
}

namespace Corvanel::Weather::Services::Routing {

// What a navigation changed: the view model shown before and the one shown now (either none).
class NavigationEventArgs final
{
public:
    NavigationEventArgs(std::shared_ptr<ViewModels::ActivatableViewModelBase> previous,
                        std::shared_ptr<ViewModels::ActivatableViewModelBase> current)
        : _previous(std::move(previous))
        , _current(std::move(current))
    {
    }

    const std::shared_ptr<ViewModels::ActivatableViewModelBase> &Previous() const { return _previous; }
    const std::shared_ptr<ViewModels::ActivatableViewModelBase> &Current() const { return _current; }

private:
    std::shared_ptr<ViewModels::ActivatableViewModelBase> _previous;
    std::shared_ptr<ViewModels::ActivatableViewModelBase> _current;
};

} // namespace Corvanel::Weather::Services::Routing
