// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the DWD answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapDwd(const Services::WeatherAlert::Dwd::DwdAlertsResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
