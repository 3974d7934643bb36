// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertResponse.h"

#include "platform/Json/JsonAnyValue.h"
#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws {

// The NWS answer: a GeoJSON feature collection of the alerts active at one point.
struct NwsAlertsResponse
{
    Platform::JsonAnyValue Context; // any JSON value; null when absent
    QString Type;
    // None when absent or JSON null; a null entry stays a null pointer.
    std::optional<std::vector<std::shared_ptr<NwsAlertResponse>>> Features;
    QString Title;
    QString Updated;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = NwsAlertsResponse;
        return std::tuple{JsonField<&R::Context>("@context"), JsonField<&R::Type>("type"),
                          JsonField<&R::Features>("features"), JsonField<&R::Title>("title"),
                          JsonField<&R::Updated>("updated")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws
