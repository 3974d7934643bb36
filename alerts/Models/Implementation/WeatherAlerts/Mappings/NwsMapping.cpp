// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the NWS answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapNws(const Services::WeatherAlert::Nws::NwsAlertsResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
