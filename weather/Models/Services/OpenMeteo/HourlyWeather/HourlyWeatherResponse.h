// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/Base/BaseResponse.h"
#include "weather/Models/Services/OpenMeteo/HourlyWeather/HourlyWeatherModel.h"
#include "weather/Models/Services/OpenMeteo/HourlyWeather/HourlyWeatherUnits.h"

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather {

// Answer of the forecast and archive hosts to an hourly request.
struct HourlyWeatherResponse : Base::BaseResponse
{
    std::shared_ptr<HourlyWeatherUnits> HourlyUnits; // may be null
    std::shared_ptr<HourlyWeatherModel> Hourly;      // may be null

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = HourlyWeatherResponse;
        return std::tuple{
            JsonField<&R::HourlyUnits>("hourly_units"),
            JsonField<&R::Hourly>("hourly"),
            Base::BaseResponse::JsonMembers(),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather
