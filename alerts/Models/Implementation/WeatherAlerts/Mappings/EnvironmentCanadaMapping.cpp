// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the Environment Canada answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapEnvironmentCanada(const Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
