// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the EMSC answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapEmsc(const Services::WeatherAlert::Emsc::EmscResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
