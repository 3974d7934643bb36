// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/AstronomyResponse.h"
#include "weather/Models/Services/Astronomy/Response/LocationResponse.h"

#include "platform/Json/JsonMembers.h"

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {

// The astronomy answer.
struct SunMoonDataResponse
{
    // The two parts are separate pointers, and one can be null while the other is set.
    std::shared_ptr<LocationResponse> Location;
    // Reaching a twilight band takes two null checks, first this pointer and then its Morning or
    // Evening.
    std::shared_ptr<AstronomyResponse> Astronomy;

    // Lists only the top-level keys; the nested types carry their own lists.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = SunMoonDataResponse;
        return std::tuple{JsonField<&R::Location>("location"), JsonField<&R::Astronomy>("astronomy")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Astronomy::Response
