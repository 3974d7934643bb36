// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Base/BaseForecastPoint.h"

#include <QDateTime>

#include <optional>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather {
class CurrentWeatherModel;
}

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

using OptionalDateTime = std::optional<QDateTime>;

// The current conditions, in the service's units (°C, %, mm, hPa, km/h, degrees).
class DetailedForecastPoint : public Corvanel::Weather::Models::Implementation::Base::BaseForecastPoint
{
    Q_OBJECT
    WEATHER_RECORD_PROPERTY_AS(OptionalDateTime, QVariant, DateObject) // local wall-clock time, no zone
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Temperature)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, RelativeHumidity)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, ApparentTemperature)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Precipitation)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Rain)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Showers)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, Snowfall)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, PressureMsl)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, SurfacePressure)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindSpeed)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalInt, QVariant, WindDirection) // whole degrees
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindGust)

public:
    // Defaults, then the values of data when given. Throws ForecastMappingException when
    // data's time text is missing or unreadable.
    explicit DetailedForecastPoint(
        const Services::OpenMeteo::CurrentWeather::CurrentWeatherModel *data = nullptr);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
