// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/WeatherAlertItem.h"

#include <QString>

#include <vector>

namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response {
struct WeatherAlertsResponse;
}

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// The alerts of one answer of the second feed shape.
struct WeatherAlertInformation
{
    QString RegionCode;
    std::vector<WeatherAlertItem> Alerts;

    WeatherAlertInformation() = default;
    explicit WeatherAlertInformation(const Services::GoogleWeatherAlerts::Response::WeatherAlertsResponse *data);

    // Takes the feed's region code and replaces Alerts with one item per feed alert, in order;
    // a null data changes nothing.
    void Map(const Services::GoogleWeatherAlerts::Response::WeatherAlertsResponse *data);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
