// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Not mapped yet: the BOM answer's records arrive with its client, and its mapping with them.
void CombinedWeatherAlertInformation::MapBom(const Services::WeatherAlert::Bom::BomAlertsResponse *) {}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
