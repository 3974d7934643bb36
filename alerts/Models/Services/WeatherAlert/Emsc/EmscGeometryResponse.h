// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc {

// The point of an earthquake (not read by the mapping).
struct EmscGeometryResponse
{
    QString Type;
    std::optional<std::vector<double>> Coordinates; // longitude, latitude, depth

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = EmscGeometryResponse;
        return std::tuple{JsonField<&R::Type>("type"), JsonField<&R::Coordinates>("coordinates")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc
