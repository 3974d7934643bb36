// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the Meteoalarm answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapMeteoalarm(const Services::WeatherAlert::Meteoalarm::MeteoalarmResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
