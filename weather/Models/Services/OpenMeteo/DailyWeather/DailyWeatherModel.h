// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/Base/BaseModel.h"

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather {

// The "daily" block: one entry per day in every list. Units as the service sends them
// (°C, local ISO times, seconds, mm, hours, %, km/h).
class DailyWeatherModel : public Base::BaseModel
{
public:
    // Entry i belongs to Time[i] of the base. Null occurs on two levels: the whole list can be
    // missing, and one day in a present list can have no value.
    Base::ListNullableDouble TemperatureMax;
    Base::ListNullableDouble TemperatureMin;
    // Entries are plain strings without the optional of the number lists, so a day without a
    // sunrise can only show as a null or empty text.
    Base::ListString Sunrise;
    Base::ListString Sunset;
    // In seconds, as is SunshineDuration, whereas PrecipitationHours counts hours: ten hours are
    // 36000 here and 10 there.
    Base::ListNullableDouble DaylightDuration;
    Base::ListNullableDouble SunshineDuration;
    Base::ListNullableDouble RainSum;
    Base::ListNullableDouble ShowersSum;
    Base::ListNullableDouble SnowfallSum;
    Base::ListNullableDouble PrecipitationSum;
    Base::ListNullableDouble PrecipitationHours;
    // A percentage, so 40 means 40 % and not a fraction of 0.4.
    Base::ListNullableDouble PrecipitationProbabilityMax;
    Base::ListNullableDouble WindSpeedMax;
    Base::ListNullableDouble WindGustsMax;
    Base::ListNullableDouble UVIndexMax;

    // Hides the function of the same name in BaseModel, so the base entries take part only through
    // the explicit call below; without it "time" and "weather_code" would be missing from the
    // table.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using M = DailyWeatherModel;
        // The base tuple becomes one nested element, not a run of separate entries, so code that
        // walks this table has to descend into it.
        return std::tuple{
            Base::BaseModel::JsonMembers(),
            JsonField<&M::TemperatureMax>("temperature_2m_max"),
            JsonField<&M::TemperatureMin>("temperature_2m_min"),
            JsonField<&M::Sunrise>("sunrise"),
            JsonField<&M::Sunset>("sunset"),
            JsonField<&M::DaylightDuration>("daylight_duration"),
            JsonField<&M::SunshineDuration>("sunshine_duration"),
            JsonField<&M::RainSum>("rain_sum"),
            JsonField<&M::ShowersSum>("showers_sum"),
            JsonField<&M::SnowfallSum>("snowfall_sum"),
            JsonField<&M::PrecipitationSum>("precipitation_sum"),
            JsonField<&M::PrecipitationHours>("precipitation_hours"),
            JsonField<&M::PrecipitationProbabilityMax>("precipitation_probability_max"),
            JsonField<&M::WindSpeedMax>("wind_speed_10m_max"),
            JsonField<&M::WindGustsMax>("wind_gusts_10m_max"),
            JsonField<&M::UVIndexMax>("uv_index_max"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather
