// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/ServiceCollection.h"

namespace Corvanel::Weather::Services {

// The program's container registrations, all single instances for the whole run. They chain:
// services.RegisterCoreServices(...) then RegisterViewModels(...).
class ServiceExtensions
{
public:
    static Hosting::ServiceCollection &RegisterCoreServices(Hosting::ServiceCollection &services);
    static Hosting::ServiceCollection &RegisterViewModels(Hosting::ServiceCollection &services);
};

} // namespace Corvanel::Weather::Services
