// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace Corvanel::Weather::Helpers::Services {

// The broad region of a coordinate, which decides the regional alert services.
enum class WeatherRegion : qint32 {
    UnitedStates = 0,
    Canada = 1,
    Europe = 2,
    Australia = 3,
    Other = 4,
};

// The member's name ("UnitedStates"), as the logs show it.
const char *WeatherRegionName(WeatherRegion region);

} // namespace Corvanel::Weather::Helpers::Services
