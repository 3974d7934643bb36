// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Emsc/EmscFeatureResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc {

// The earthquake catalogue's answer: a GeoJSON feature collection of at most 100 events.
struct EmscResponse
{
    QString Type;
    // None when absent or JSON null; a null entry stays a null pointer.
    std::optional<std::vector<std::shared_ptr<EmscFeatureResponse>>> Features;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = EmscResponse;
        return std::tuple{JsonField<&R::Type>("type"), JsonField<&R::Features>("features")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc
