// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/WeatherAlertInformation.h"

#include "alerts/Models/Services/GoogleWeatherAlerts/Response/WeatherAlertsResponse.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Turns one answer of the second feed shape into a list of uniform items, leaving the field
// mapping of each alert to WeatherAlertItem.
WeatherAlertInformation::WeatherAlertInformation(const Services::GoogleWeatherAlerts::Response::WeatherAlertsResponse *data)
{
    Map(data);
}

void WeatherAlertInformation::Map(const Services::GoogleWeatherAlerts::Response::WeatherAlertsResponse *data)
{
    if (!data)
        return;
    RegionCode = data->RegionCode;
    std::vector<WeatherAlertItem> alerts;
    // An absent list counts as an empty one, so items from an earlier call are still dropped.
    if (data->WeatherAlerts) {
        alerts.reserve(data->WeatherAlerts->size());
        // A null alert still takes its place, as an empty item.
        for (const auto &alert : *data->WeatherAlerts)
            alerts.emplace_back(alert.get());
    }
    // The list is built aside and moved in whole, so Alerts never holds a half-filled result.
    Alerts = std::move(alerts);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
