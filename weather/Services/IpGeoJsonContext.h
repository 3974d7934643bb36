// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/SunMoonDataResponse.h"
#include "weather/Services/ProviderJsonContext.h"

namespace Corvanel::Weather::Services {

// Ties the shared provider JSON context to the sun and moon answer; the class names itself as
// first template argument and adds no members.
class IpGeoJsonContext final : public ProviderJsonContext<IpGeoJsonContext, Models::Services::Astronomy::Response::SunMoonDataResponse>
{
};

} // namespace Corvanel::Weather::Services
