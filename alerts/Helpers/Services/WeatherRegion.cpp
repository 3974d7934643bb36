// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/WeatherRegion.h"

namespace Corvanel::Weather::Helpers::Services {

// Maps each region to a fixed string literal, which the caller need not free.
const char *WeatherRegionName(WeatherRegion region)
{
    switch (region) {
    case WeatherRegion::UnitedStates: return "UnitedStates";
    case WeatherRegion::Canada: return "Canada";
    case WeatherRegion::Europe: return "Europe";
    case WeatherRegion::Australia: return "Australia";
    case WeatherRegion::Other: return "Other";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to WeatherRegion.
    return "Other";
}

} // namespace Corvanel::Weather::Helpers::Services
