// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include "weather/Models/Implementation/WeatherForecast/ForecastTime.h"
#include "weather/Models/Implementation/WeatherForecast/SeriesEntry.h"
#include "weather/Models/Services/OpenMeteo/HourlyWeather/HourlyWeatherModel.h"

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

// Cuts one hour out of the service's parallel series: the same index picks the matching entry from
// each of them. The time series must reach that index, whereas another series may be absent and
// then leaves its value empty. The series names passed along only label the exception raised when
// a series is too short.
HourlyForecastPoint::HourlyForecastPoint(
    const Services::OpenMeteo::HourlyWeather::HourlyWeatherModel *data, int index, bool isCurrent)
{
    if (data == nullptr)
        return;
    using SeriesEntry::Optional;
    // Refers into data->Time rather than copying, so that series must outlive its use here. With
    // 24 entries, index 23 is the last that works; 24 or -1 throws.
    const QString &time = SeriesEntry::Required(data->Time, index, "time");
    SetDateValue(time);
    SetDateObject(ForecastTime::ParseDateTime(time));
    SetWeatherCode(Optional(data->WeatherCodes(), index, "weather_code"));
    // An absent series gives a null text here, since the texts have no optional wrapper.
    SetWeatherCodeValue(SeriesEntry::Text(data->WeatherCodeValues, index, "WeatherCodeValues"));
    SetTemperature(Optional(data->Temperature2m, index, "temperature_2m"));
    SetRelativeHumidity(Optional(data->RelativeHumidity2m, index, "relative_humidity_2m"));
    SetDewPoint(Optional(data->DewPoint2m, index, "dew_point_2m"));
    SetApparentTemperature(Optional(data->ApparentTemperature, index, "apparent_temperature"));
    SetPrecipitationProbability(
        Optional(data->PrecipitationProbability, index, "precipitation_probability"));
    SetPrecipitation(Optional(data->Precipitation, index, "precipitation"));
    SetRain(Optional(data->Rain, index, "rain"));
    SetShowers(Optional(data->Showers, index, "showers"));
    SetSnowfall(Optional(data->Snowfall, index, "snowfall"));
    SetSnowDepth(Optional(data->SnowDepth, index, "snow_depth"));
    SetPressureMsl(Optional(data->PressureMsl, index, "pressure_msl"));
    SetSurfacePressure(Optional(data->SurfacePressure, index, "surface_pressure"));
    SetCloudCover(Optional(data->CloudCover, index, "cloud_cover"));
    SetVisibility(Optional(data->Visibility, index, "visibility"));
    SetWindSpeed(Optional(data->WindSpeed10m, index, "wind_speed_10m"));
    SetWindDirection(Optional(data->WindDirection10m, index, "wind_direction_10m"));
    SetWindGust(Optional(data->WindGusts10m, index, "wind_gusts_10m"));
    SetUVIndex(Optional(data->UVIndex, index, "uv_index"));
    // An empty optional compares unequal to 1, so an hour without the value is stored as not day
    // instead of unknown.
    SetIsDayTime(Optional(data->IsDay, index, "is_day") == 1);
    // The caller decides which hour is current; the point's own time is not compared with the
    // clock.
    SetIsCurrent(isCurrent);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
