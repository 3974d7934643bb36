// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Endpoints/ServiceEndpoints.h"
#include "platform/Http/IHttpTransport.h"
#include "platform/Time/IClock.h"

#include <memory>

namespace Corvanel::Weather::Helpers::Services {

// What every provider helper is built on: the transport its HTTP clients send through, the
// hosts of the services and the clock for "now". Empty members take the process defaults.
struct ProviderEnvironment
{
    std::shared_ptr<Platform::IHttpTransport> Transport; // null: the process's one network transport
    Platform::ServiceEndpoints Endpoints;                // the real hosts unless overridden
    std::shared_ptr<Platform::IClock> Clock;             // null: the system clock

    std::shared_ptr<Platform::IHttpTransport> TransportOrDefault() const;
    std::shared_ptr<Platform::IClock> ClockOrDefault() const;

    // One curl transport for the whole process, so DNS, TLS sessions and connections are shared.
    static std::shared_ptr<Platform::IHttpTransport> NetworkTransport();
};

} // namespace Corvanel::Weather::Helpers::Services
