// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Base/BaseForecastPoint.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Services::OpenMeteo::DailyWeather {
class DailyWeatherModel;
}

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

// One day, in the service's units (°C, %, local ISO times, seconds, mm, hours, km/h).
// A day is always day-time.
class DailyForecastPoint : public Corvanel::Weather::Models::Implementation::Base::BaseForecastPoint
{
    Q_OBJECT
    WEATHER_RECORD_PROPERTY_AS(std::optional<QDate>, QVariant, DateObject) // calendar date, no time of day
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, HighTemp)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, LowTemp)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, PrecipitationProbability)
    WEATHER_RECORD_PROPERTY(QString, Sunrise)
    WEATHER_RECORD_PROPERTY(QString, Sunset)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, DaylightDuration)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, SunshineDuration)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, RainSum)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, ShowersSum)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, SnowfallSum)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, PrecipitationSum)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, PrecipitationHours)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindSpeedMax)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, WindGustMax)
    WEATHER_RECORD_PROPERTY_AS(Base::OptionalDouble, QVariant, UVIndexMax)

public:
    // Defaults, then entry index of data's lists when data is given; the day is current when
    // its time text equals nowValue exactly. Throws ForecastMappingException when a present
    // list does not reach index or the time text there is missing or not a plain date.
    explicit DailyForecastPoint(const Services::OpenMeteo::DailyWeather::DailyWeatherModel *data = nullptr,
                                int index = 0, const std::optional<QString> &nowValue = std::nullopt);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
