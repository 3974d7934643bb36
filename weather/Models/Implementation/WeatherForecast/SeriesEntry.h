// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/ForecastMappingException.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Entries of the parallel series of a forecast block, taken at one position. An absent series
// gives no value; a present one that does not reach the position is a mapping error.
namespace Corvanel::Weather::Models::Implementation::WeatherForecast::SeriesEntry {

template <class TEntry>
const TEntry &Required(const std::vector<TEntry> &series, int index, const char *seriesName)
{
    if (index < 0 || static_cast<std::size_t>(index) >= series.size())
        throw ForecastMappingException(std::string("Series \"") + seriesName + "\" has "
                                       + std::to_string(series.size()) + " entries; entry "
                                       + std::to_string(index) + " was asked for.");
    return series[static_cast<std::size_t>(index)];
}

template <class TEntry>
std::optional<TEntry> Optional(const std::optional<std::vector<std::optional<TEntry>>> &series,
                               int index, const char *seriesName)
{
    if (!series)
        return std::nullopt;
    return Required(*series, index, seriesName);
}

inline QString Text(const std::optional<std::vector<QString>> &series, int index,
                    const char *seriesName)
{
    if (!series)
        return QString();
    return Required(*series, index, seriesName);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast::SeriesEntry
