// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"

#include "weather/Models/Implementation/WeatherForecast/ForecastTime.h"
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherModel.h"

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

// Copies one current-weather model into the record through its setters, passing the measured
// values on without converting them. The time is held twice, as the service's text and as a parsed
// wall-clock value.
DetailedForecastPoint::DetailedForecastPoint(
    const Services::OpenMeteo::CurrentWeather::CurrentWeatherModel *data)
{
    if (data == nullptr)
        return;
    // Parsing comes first, so a missing or unreadable time throws before a value is copied, and no
    // half-filled point results.
    SetDateObject(ForecastTime::ParseDateTime(data->Time));
    SetDateValue(data->Time);
    SetWeatherCode(data->WeatherCode());
    SetWeatherCodeValue(data->WeatherCodeValue);
    SetTemperature(data->Temperature);
    SetRelativeHumidity(data->RelativeHumidity);
    SetApparentTemperature(data->ApparentTemperature);
    SetPrecipitation(data->Precipitation);
    SetRain(data->Rain);
    SetShowers(data->Showers);
    SetSnowfall(data->Snowfall);
    SetPressureMsl(data->PressureMsl);
    SetSurfacePressure(data->SurfacePressure);
    SetWindSpeed(data->WindSpeed);
    SetWindDirection(data->WindDirection);
    SetWindGust(data->WindGust);
    // Only 1 means day; another value, such as 0, gives false.
    SetIsDayTime(data->IsDay == 1);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
