// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Base/ActivatableViewModelBase.h"

#include <QMetaObject>

#include <memory>
#include <type_traits>

namespace Corvanel::Weather::Services::Routing {

// Decides which view model the root layout presents, with a bounded history.
class IRouter
{
public:
    virtual ~IRouter() = default;

    virtual void Navigate(std::shared_ptr<ViewModels::ActivatableViewModelBase> viewModel) = 0;

    // Navigates to the container's single instance of T.
    template <typename T>
    void Navigate()
    {
        static_assert(std::is_base_of_v<ViewModels::ActivatableViewModelBase, T>,
                      "the router navigates to activatable view models");
        NavigateToType(T::staticMetaObject);
    }

    virtual void GoBack() = 0;
    virtual void Clear() = 0;

protected:
    // The typed form of Navigate<T>: the view-model type by its meta-object.
    virtual void NavigateToType(const QMetaObject &viewModelType) = 0;
};

} // namespace Corvanel::Weather::Services::Routing
