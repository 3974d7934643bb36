// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Widgets {

// The point flagged current in a forecast list, and for hours the hours either side of it as
// the tiles compare them.
struct CurrentHour
{
    using HourlyPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>;

    HourlyPointPtr Current;
    // Before the first hour comes the last of yesterday's (none without them).
    HourlyPointPtr Previous;
    // The last hour has none.
    HourlyPointPtr Next;

    // None when no hour is flagged current.
    static std::optional<CurrentHour> Find(const std::vector<HourlyPointPtr> &hours,
                                           const std::vector<HourlyPointPtr> &yesterday);

    // The position of the first point flagged current; none when no point is (a null point is
    // passed over).
    template <typename List>
    static std::optional<std::size_t> Position(const List &points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i] && points[i]->IsCurrent())
                return i;
        return std::nullopt;
    }
};

} // namespace Corvanel::Weather::Widgets
