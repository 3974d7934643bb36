// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace Corvanel::Weather::Models::Services {

// Descriptions of the WMO weather codes the forecast service sends (present-weather table,
// codes 0 to 99; 15 and 16 have no text of their own).
class WmoHelper
{
public:
    struct Entry
    {
        int Code;
        QStringView Text;
    };

    // The whole table, sorted by code, one entry per code.
    static std::span<const Entry> WeatherCodeDescriptions();

    // "Unknown" for no code and for every code the table lacks; never null.
    static QString GetWeatherCodeDescription(std::optional<int> weatherCode);

    WmoHelper() = delete;
};

} // namespace Corvanel::Weather::Models::Services
