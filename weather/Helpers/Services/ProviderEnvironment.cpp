// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/ProviderEnvironment.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Time/SystemClock.h"

namespace Corvanel::Weather::Helpers::Services {

// Fills in what an environment leaves open: a transport or clock that was set is used as given,
// and a null one is replaced by the default.
std::shared_ptr<Platform::IHttpTransport> ProviderEnvironment::TransportOrDefault() const
{
    return Transport ? Transport : NetworkTransport();
}

std::shared_ptr<Platform::IClock> ProviderEnvironment::ClockOrDefault() const
{
    return Clock ? Clock : Platform::SystemClock::Instance();
}

std::shared_ptr<Platform::IHttpTransport> ProviderEnvironment::NetworkTransport()
{
    // Built on the first call, with initialisation that C++ makes thread-safe, then shared by
    // later callers.
    static const std::shared_ptr<Platform::IHttpTransport> transport = std::make_shared<Platform::CurlTransport>();
    return transport;
}

} // namespace Corvanel::Weather::Helpers::Services
