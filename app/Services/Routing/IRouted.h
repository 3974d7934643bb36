// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace Corvanel::Weather::Services::Routing {

class IRouter;

// A view model that wants to know the router that navigated to it.
class IRouted
{
public:
    virtual ~IRouted() = default;
    // Held weakly: the router holds the view model in its history.
    virtual void SetRouter(std::weak_ptr<IRouter> router) = 0;
};

} // namespace Corvanel::Weather::Services::Routing
