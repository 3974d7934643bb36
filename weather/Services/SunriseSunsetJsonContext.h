// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/SunriseSunsetResponse.h"
#include "weather/Services/ProviderJsonContext.h"

namespace Corvanel::Weather::Services {

// Limits Read to the single sunrise-sunset answer type; asking for any other type fails to
// compile.
class SunriseSunsetJsonContext final : public ProviderJsonContext<SunriseSunsetJsonContext, Models::Services::Astronomy::Response::SunriseSunsetResponse>
{
};

} // namespace Corvanel::Weather::Services
