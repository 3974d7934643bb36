// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaGeocodeResponse.h"

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The "area" of a CAP info block.
struct EnvironmentCanadaCapAreaResponse
{
    QString AreaDesc;
    // Kept as one undivided text; a reader that needs the single points has to split it.
    QString Polygon;
    // A plain vector, not an optional, so an area without geocodes is simply an empty list.
    std::vector<EnvironmentCanadaGeocodeResponse> Geocodes; // every "geocode", in order

    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaCapAreaResponse;
        // The element name is singular because each "geocode" element adds one entry to Geocodes.
        return std::tuple{XmlElementField<&R::AreaDesc>("areaDesc"), XmlElementField<&R::Polygon>("polygon"),
                          XmlElementField<&R::Geocodes>("geocode")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
