// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather {

// Unit texts of "daily_units", as received.
struct DailyWeatherUnits
{
    // Starts as a null string like the members below, so isNull can tell a text that was never set
    // from an empty one.
    QString Time;
    // The unit text for the codes only; the derived descriptions in BaseModel have no counterpart
    // here.
    QString WeatherCode;
    QString TemperatureMax;
    QString TemperatureMin;
    QString Sunrise;
    QString Sunset;
    // Describes the duration as received. Once a value has been converted, for example from
    // seconds to hours, this text no longer fits it.
    QString DaylightDuration;
    QString SunshineDuration;
    QString RainSum;
    QString ShowersSum;
    QString SnowfallSum;
    QString PrecipitationSum;
    QString PrecipitationHours;
    QString PrecipitationProbabilityMax;
    QString WindSpeedMax;
    QString WindGustsMax;
    QString UVIndexMax;

    // Time and weather code are listed directly because this struct has no base, while
    // DailyWeatherModel gets those two keys from BaseModel.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using U = DailyWeatherUnits;
        // The keys match those of the daily block, so the text under "rain_sum" is the unit of
        // every entry in the list "rain_sum". Keep both tables in step.
        return std::tuple{
            JsonField<&U::Time>("time"),
            JsonField<&U::WeatherCode>("weather_code"),
            JsonField<&U::TemperatureMax>("temperature_2m_max"),
            JsonField<&U::TemperatureMin>("temperature_2m_min"),
            JsonField<&U::Sunrise>("sunrise"),
            JsonField<&U::Sunset>("sunset"),
            JsonField<&U::DaylightDuration>("daylight_duration"),
            JsonField<&U::SunshineDuration>("sunshine_duration"),
            JsonField<&U::RainSum>("rain_sum"),
            JsonField<&U::ShowersSum>("showers_sum"),
            JsonField<&U::SnowfallSum>("snowfall_sum"),
            JsonField<&U::PrecipitationSum>("precipitation_sum"),
            JsonField<&U::PrecipitationHours>("precipitation_hours"),
            JsonField<&U::PrecipitationProbabilityMax>("precipitation_probability_max"),
            JsonField<&U::WindSpeedMax>("wind_speed_10m_max"),
            JsonField<&U::WindGustsMax>("wind_gusts_10m_max"),
            JsonField<&U::UVIndexMax>("uv_index_max"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather
