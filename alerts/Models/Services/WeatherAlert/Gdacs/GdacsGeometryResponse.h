// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs {

// Where a GDACS event lies: a GeoJSON geometry whose coordinates are one list of numbers.
struct GdacsGeometryResponse
{
    QString Type;
    // A null entry is kept as none rather than failing the answer.
    std::optional<std::vector<std::optional<double>>> Coordinates;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GdacsGeometryResponse;
        return std::tuple{JsonField<&R::Type>("type"), JsonField<&R::Coordinates>("coordinates")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs
