// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Geocodio/Response/GeocodioResponse.h"
#include "weather/Services/ProviderJsonContext.h"

namespace Corvanel::Weather::Services {

// Ties the shared provider JSON context to the Geocodio answer; the class names itself as first
// template argument and adds no members.
class GeocodioJsonContext final : public ProviderJsonContext<GeocodioJsonContext, Models::Services::Geocodio::Response::GeocodioResponse>
{
};

} // namespace Corvanel::Weather::Services
