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
    WEATHER_RECORD_PROPERTY(OptionalDateTime, DateObject) // local wall-clock time, no zone
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Temperature)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, RelativeHumidity)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, ApparentTemperature)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Precipitation)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Rain)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Showers)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, Snowfall)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, PressureMsl)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, SurfacePressure)
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, WindSpeed)
    WEATHER_RECORD_PROPERTY(Base::OptionalInt, WindDirection) // whole degrees
    WEATHER_RECORD_PROPERTY(Base::OptionalDouble, WindGust)

public:
    // Defaults, then the values of data when given. Throws ForecastMappingException when
    // data's time text is missing or unreadable.
    explicit DetailedForecastPoint(
        const Services::OpenMeteo::CurrentWeather::CurrentWeatherModel *data = nullptr);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
