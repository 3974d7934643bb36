// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsFeatureResponse.h"

#include "platform/Json/JsonMembers.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs {

// The GDACS event list at a coordinate: a GeoJSON feature collection.
struct GdacsResponse
{
    std::optional<int> Count;
    // None when absent or JSON null; a null entry stays a null pointer.
    std::optional<std::vector<std::shared_ptr<GdacsFeatureResponse>>> Features;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GdacsResponse;
        return std::tuple{JsonField<&R::Count>("count"), JsonField<&R::Features>("features")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs
