// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/Base/BaseResponse.h"
#include "weather/Models/Services/OpenMeteo/CurrentAirQuality/AirQualityModel.h"
#include "weather/Models/Services/OpenMeteo/CurrentAirQuality/AirQualityUnits.h"

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality {

// Answer of the air-quality host to the current air-quality request.
struct AirQualityResponse : Base::BaseResponse
{
    std::shared_ptr<AirQualityUnits> CurrentUnits; // may be null
    std::shared_ptr<AirQualityModel> Current;      // may be null

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = AirQualityResponse;
        return std::tuple{
            JsonField<&R::CurrentUnits>("current_units"),
            JsonField<&R::Current>("current"),
            Base::BaseResponse::JsonMembers(),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality
