// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {

// Holds a latitude and longitude pair with its JSON keys.
struct PollenLocationResponse
{
    // The two are optional separately, so check both; 0 is a valid coordinate and cannot stand for
    // a missing one.
    std::optional<double> Lat;
    std::optional<double> Lon;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = PollenLocationResponse;
        return std::tuple{JsonField<&R::Lat>("lat"), JsonField<&R::Lon>("lon")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Atmospore::Response
