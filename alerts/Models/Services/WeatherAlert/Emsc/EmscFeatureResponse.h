// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Emsc/EmscEventResponse.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscGeometryResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc {

// One earthquake of the answer.
struct EmscFeatureResponse
{
    QString Type;
    // Belongs to the feature itself and is separate from UniqueId inside Properties; neither is
    // filled from the other here.
    QString Id;
    std::shared_ptr<EmscEventResponse> Properties; // null when absent or JSON null
    // Can be null just as Properties can. Its Coordinates are optional in turn, so both need a
    // test before a coordinate is read.
    std::shared_ptr<EmscGeometryResponse> Geometry;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = EmscFeatureResponse;
        return std::tuple{JsonField<&R::Type>("type"), JsonField<&R::Id>("id"),
                          JsonField<&R::Properties>("properties"), JsonField<&R::Geometry>("geometry")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc
