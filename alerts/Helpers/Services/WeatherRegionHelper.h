// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Helpers/Services/WeatherRegion.h"

#include <QString>

namespace Corvanel::Weather::Helpers::Services {

// Where a coordinate lies, by fixed latitude and longitude boxes alone (degrees, north and east
// positive). Every bound is inclusive and the first box of a table that holds the point decides;
// NaN and infinite values lie in no box. Pure functions, callable from any thread.
class WeatherRegionHelper
{
public:
    WeatherRegionHelper() = delete;

    static WeatherRegion DetermineRegion(double latitude, double longitude);
    static bool IsInGermany(double latitude, double longitude);
    // The lower-case code of the province or territory, or a null text.
    static QString DetermineCanadianProvince(double latitude, double longitude);
    // The lower-case code of the state or territory, or a null text.
    static QString DetermineAustralianState(double latitude, double longitude);
};

} // namespace Corvanel::Weather::Helpers::Services
