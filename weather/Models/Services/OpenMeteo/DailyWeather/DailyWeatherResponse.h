// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/Base/BaseResponse.h"
#include "weather/Models/Services/OpenMeteo/DailyWeather/DailyWeatherModel.h"
#include "weather/Models/Services/OpenMeteo/DailyWeather/DailyWeatherUnits.h"

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather {

// Answer of the forecast and archive hosts to a daily request.
struct DailyWeatherResponse : Base::BaseResponse
{
    std::shared_ptr<DailyWeatherUnits> DailyUnits; // may be null
    std::shared_ptr<DailyWeatherModel> Daily;      // may be null

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = DailyWeatherResponse;
        return std::tuple{
            JsonField<&R::DailyUnits>("daily_units"),
            JsonField<&R::Daily>("daily"),
            Base::BaseResponse::JsonMembers(),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather
