// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace Corvanel::Weather::Widgets {

// Yesterday's hourly point at the hour of the current conditions, as the tiles compare them.
struct YesterdayAtThisHour
{
    using HourlyPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>;

    // The time text of yesterday's point at the hour of now, as the service writes it
    // ("2024-03-04T14:00" for 2024-03-05 14:20), whatever the current culture.
    static QString Key(const QDateTime &now);
    // The first point whose time text is Key(now) exactly; null when none is.
    static HourlyPointPtr Find(const std::vector<HourlyPointPtr> &yesterday, const QDateTime &now);
};

} // namespace Corvanel::Weather::Widgets
