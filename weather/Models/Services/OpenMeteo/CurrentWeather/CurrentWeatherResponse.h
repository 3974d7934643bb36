// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/Base/BaseResponse.h"
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherModel.h"
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherUnits.h"

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather {

// Answer of the forecast host to the current-conditions request.
struct CurrentWeatherResponse : Base::BaseResponse
{
    std::shared_ptr<CurrentWeatherUnits> CurrentUnits; // may be null
    std::shared_ptr<CurrentWeatherModel> Current;      // may be null

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = CurrentWeatherResponse;
        return std::tuple{
            JsonField<&R::CurrentUnits>("current_units"),
            JsonField<&R::Current>("current"),
            Base::BaseResponse::JsonMembers(),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather
