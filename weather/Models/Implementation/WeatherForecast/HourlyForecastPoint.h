// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Base/BaseForecastPoint.h"

#include <QDateTime>

#include <optional>

namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather {
class HourlyWeatherModel;
}

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

// One hour, in the service's units (°C, %, mm, cm, hPa, m, km/h, degrees).
class HourlyForecastPoint : public Corvanel::Weather::Models::Implementation::Base::BaseForecastPoint
{
    Q_OBJECT
    WEATHER_RECORD_PROPERTY(std::optional<QDateTime>, DateObject) // local wall-clock time
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Temperature)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, RelativeHumidity)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, DewPoint)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, ApparentTemperature)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, PrecipitationProbability)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Precipitation)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Rain)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Showers)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Snowfall)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, SnowDepth)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, PressureMsl)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, SurfacePressure)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, CloudCover)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Visibility)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, WindSpeed)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, WindDirection) // a number here, not an int
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, WindGust)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, UVIndex)

public:
    // Defaults, then entry index of data's series when data is given (isCurrent only then).
    // Throws ForecastMappingException when a present series does not reach index or the time
    // text there is missing or unreadable.
    explicit HourlyForecastPoint(const Services::OpenMeteo::HourlyWeather::HourlyWeatherModel *data = nullptr,
                                 int index = 0, bool isCurrent = false);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
