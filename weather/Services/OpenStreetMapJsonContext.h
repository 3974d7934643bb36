// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Services/OpenStreetMapService.h"
#include "weather/Services/ProviderJsonContext.h"

namespace Corvanel::Weather::Services {

// Limits Read to the address search's hit list; any other answer type fails to compile.
class OpenStreetMapJsonContext final : public ProviderJsonContext<OpenStreetMapJsonContext, OpenStreetMapService::Hits>
{
};

} // namespace Corvanel::Weather::Services
