// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheRecordFields.h"

#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

namespace Corvanel::Weather::Services::Caching {

// The cache form of the two forecast records: their own members in declaration order, then
// the base record's five and ModelBase's Identifier and IsActive. Identifier is written but
// not read back: a loaded record keeps the fresh identifier its constructor gave it.
const CacheFields<Models::Implementation::WeatherForecast::HourlyForecastPoint> &HourlyForecastPointFields();
const CacheFields<Models::Implementation::WeatherForecast::DailyForecastPoint> &DailyForecastPointFields();

} // namespace Corvanel::Weather::Services::Caching
