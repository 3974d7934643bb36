// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsEventResponse.h"
#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsGeometryResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs {

// One event of the GDACS answer.
struct GdacsFeatureResponse
{
    QString Type;
    // Null until something fills it, as Geometry is, so test each pointer before reading through
    // it; one may be set without the other.
    std::shared_ptr<GdacsEventResponse> Properties;
    std::shared_ptr<GdacsGeometryResponse> Geometry;

    // Names the JSON keys of the feature itself; the two nested objects are described by the
    // JsonMembers of their own types.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GdacsFeatureResponse;
        return std::tuple{JsonField<&R::Type>("type"), JsonField<&R::Properties>("properties"),
                          JsonField<&R::Geometry>("geometry")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs
