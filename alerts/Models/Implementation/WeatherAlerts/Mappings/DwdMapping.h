// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/AlertDateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

// The rules of the DWD mapping that stand on their own.
namespace Corvanel::Weather::Models::Implementation::WeatherAlerts::DwdMapping {

// Levels 1 to 4 are "Minor" to "Extreme"; none, 0, negative and 5 or above are "Unknown".
QString MapDwdLevelToSeverity(std::optional<std::int32_t> level);

// Milliseconds since 1970-01-01 00:00:00 UTC as a UTC time; none when absent or outside the
// years 1 to 9999.
std::optional<AlertDateTime> FromEpochMilliseconds(std::optional<std::int64_t> milliseconds);

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts::DwdMapping
