// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <tuple>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// Coordinates of one geocoding result: plain numbers (0 when absent, null rejects the answer).
struct GeocodioLocationResponse
{
    double Latitude = 0.0;
    double Longitude = 0.0;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioLocationResponse;
        return std::tuple{JsonField<&R::Latitude>("lat"), JsonField<&R::Longitude>("lng")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
