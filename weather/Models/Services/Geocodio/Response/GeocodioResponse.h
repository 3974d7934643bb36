// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Geocodio/Response/GeocodioInputResponse.h"
#include "weather/Models/Services/Geocodio/Response/GeocodioResultResponse.h"

#include "platform/Json/JsonMembers.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// The geocoding answer; a null entry of "results" stays a null entry.
struct GeocodioResponse
{
    std::shared_ptr<GeocodioInputResponse> Input;
    std::optional<std::vector<std::shared_ptr<GeocodioResultResponse>>> Results;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioResponse;
        return std::tuple{JsonField<&R::Input>("input"), JsonField<&R::Results>("results")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
