// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws {

// The zone codes of one NWS alert.
struct NwsGeocodeResponse
{
    // Each list has its own none, distinct from an empty list, so either may be missing while the
    // other holds codes.
    std::optional<std::vector<QString>> Same;
    std::optional<std::vector<QString>> Ugc;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = NwsGeocodeResponse;
        // These two keys are upper case, unlike the keys of the enclosing alert properties.
        return std::tuple{JsonField<&R::Same>("SAME"), JsonField<&R::Ugc>("UGC")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws
