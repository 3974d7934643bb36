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
    WEATHER_RECORD_PROPERTY_AS(std::optional<QDateTime>, QVariant, DateObject) // local wall-clock time
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Temperature)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, RelativeHumidity)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, DewPoint)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, ApparentTemperature)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, PrecipitationProbability)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Precipitation)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Rain)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Showers)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Snowfall)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, SnowDepth)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, PressureMsl)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, SurfacePressure)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, CloudCover)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Visibility)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindSpeed)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindDirection) // a number here, not an int
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindGust)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, UVIndex)

public:
    // Defaults, then entry index of data's series when data is given (isCurrent only then).
    // Throws ForecastMappingException when a present series does not reach index or the time
    // text there is missing or unreadable.
    explicit HourlyForecastPoint(const Services::OpenMeteo::HourlyWeather::HourlyWeatherModel *data = nullptr,
                                 int index = 0, bool isCurrent = false);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
