// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmResponse.h"
#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertsResponse.h"

#include <optional>

namespace Corvanel::Weather::Services {

// The raw answers of Meteoalarm, NWS and GDACS for one point, side by side and unmerged; each is
// none when its call failed or answered the JSON literal null.
struct CombinedAlertsResponse
{
    std::optional<Models::Services::WeatherAlert::Meteoalarm::MeteoalarmResponse> Meteoalarm;
    std::optional<Models::Services::WeatherAlert::Nws::NwsAlertsResponse> Nws;
    std::optional<Models::Services::WeatherAlert::Gdacs::GdacsResponse> Gdacs;
};

} // namespace Corvanel::Weather::Services
