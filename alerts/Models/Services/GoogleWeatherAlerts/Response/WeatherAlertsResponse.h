// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/GoogleWeatherAlerts/Response/WeatherAlertResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response {

// The second feed shape: a region code and its alerts.
struct WeatherAlertsResponse
{
    // Two things can be missing: the whole list, which maps to no items, and a single alert, a
    // null pointer that maps to an empty item.
    std::optional<std::vector<std::shared_ptr<WeatherAlertResponse>>> WeatherAlerts;
    // Copied without a test, so a null text here replaces the region code of an earlier answer.
    QString RegionCode;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = WeatherAlertsResponse;
        return std::tuple{JsonField<&R::WeatherAlerts>("weatherAlerts"), JsonField<&R::RegionCode>("regionCode")};
    }
};

} // namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response
