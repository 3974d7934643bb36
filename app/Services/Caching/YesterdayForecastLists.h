// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <memory>
#include <vector>

namespace Corvanel::Weather::Services::Caching {

using HourlyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>;
using DailyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::DailyForecastPoint>>;

} // namespace Corvanel::Weather::Services::Caching
