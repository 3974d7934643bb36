// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"
#include "platform/Json/JsonNumberText.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// Coordinates of one geocoding result, kept as the number texts of the answer because they go
// into the location key unchanged (0 when absent, null rejects the answer).
struct GeocodioLocationResponse
{
    Platform::JsonNumberText Latitude{QStringLiteral("0")};
    Platform::JsonNumberText Longitude{QStringLiteral("0")};

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioLocationResponse;
        return std::tuple{JsonField<&R::Latitude>("lat"), JsonField<&R::Longitude>("lng")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
