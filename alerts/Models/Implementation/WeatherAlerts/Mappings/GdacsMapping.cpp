// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the GDACS answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapGdacs(const Services::WeatherAlert::Gdacs::GdacsResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
