// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmAlertResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Meteoalarm {

// The Meteoalarm answer for one coordinate.
struct MeteoalarmResponse
{
    // None when absent or JSON null; a null entry stays a null pointer.
    std::optional<std::vector<std::shared_ptr<MeteoalarmAlertResponse>>> Alerts;
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    QString Country;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = MeteoalarmResponse;
        return std::tuple{JsonField<&R::Alerts>("alerts"), JsonField<&R::Latitude>("latitude"),
                          JsonField<&R::Longitude>("longitude"), JsonField<&R::Country>("country")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Meteoalarm
