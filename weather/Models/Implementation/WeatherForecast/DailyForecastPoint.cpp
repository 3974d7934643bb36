// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"

#include "weather/Models/Implementation/WeatherForecast/ForecastTime.h"
#include "weather/Models/Implementation/WeatherForecast/SeriesEntry.h"
#include "weather/Models/Services/OpenMeteo/DailyWeather/DailyWeatherModel.h"

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

// Picks one day out of an answer that stores each quantity as its own list, reading the same index
// from each list. The time text comes first, since it supplies the stored text, the parsed date
// and the comparison with today. An exception from any read leaves the constructor, so no
// half-filled day reaches the caller.
DailyForecastPoint::DailyForecastPoint(const Services::OpenMeteo::DailyWeather::DailyWeatherModel *data,
                                       int index, const std::optional<QString> &nowValue)
{
    // nowValue is ignored here too: without data the day is never current.
    if (data == nullptr)
        return;
    using SeriesEntry::Optional;
    using SeriesEntry::Text;
    // Index 2, for example, takes the third time and the third value of the other lists. Unlike
    // the values below, the time is required.
    const QString &time = SeriesEntry::Required(data->Time, index, "time");
    SetDateValue(time);
    // The received text is stored beside the parsed date because the check for today compares
    // texts, not dates.
    SetDateObject(ForecastTime::ParseDate(time));
    SetWeatherCode(Optional(data->WeatherCodes(), index, "weather_code"));
    SetWeatherCodeValue(Text(data->WeatherCodeValues, index, "WeatherCodeValues"));
    SetHighTemp(Optional(data->TemperatureMax, index, "temperature_2m_max"));
    SetLowTemp(Optional(data->TemperatureMin, index, "temperature_2m_min"));
    SetPrecipitationProbability(
        Optional(data->PrecipitationProbabilityMax, index, "precipitation_probability_max"));
    // Sunrise and sunset stay as texts; only the day's own time is parsed.
    SetSunrise(Text(data->Sunrise, index, "sunrise"));
    SetSunset(Text(data->Sunset, index, "sunset"));
    SetDaylightDuration(Optional(data->DaylightDuration, index, "daylight_duration"));
    SetSunshineDuration(Optional(data->SunshineDuration, index, "sunshine_duration"));
    SetRainSum(Optional(data->RainSum, index, "rain_sum"));
    SetShowersSum(Optional(data->ShowersSum, index, "showers_sum"));
    SetSnowfallSum(Optional(data->SnowfallSum, index, "snowfall_sum"));
    SetPrecipitationSum(Optional(data->PrecipitationSum, index, "precipitation_sum"));
    SetPrecipitationHours(Optional(data->PrecipitationHours, index, "precipitation_hours"));
    SetWindSpeedMax(Optional(data->WindSpeedMax, index, "wind_speed_10m_max"));
    SetWindGustMax(Optional(data->WindGustsMax, index, "wind_gusts_10m_max"));
    SetUVIndexMax(Optional(data->UVIndexMax, index, "uv_index_max"));
    // Ordinal, case-sensitive: the same date written in another form is not today.
    SetIsCurrent(nowValue.has_value() && *nowValue == time);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
