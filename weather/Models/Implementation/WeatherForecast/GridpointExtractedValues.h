// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include <QMetaType>
#include <QObject>

#include <optional>

namespace Corvanel::Weather::Models::Implementation::WeatherForecast {

// Nine values of a forecast grid point. Kept for completeness of the model; nothing creates
// or reads it.
class GridpointExtractedValues
{
    Q_GADGET
    using OptionalDouble = std::optional<double>;
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Temperature)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, ApparentTemperature)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, RelativeHumidity)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, WindSpeed)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, WindDirection)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, WindGust)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Precipitation)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Dewpoint)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, SkyCover)

public:
    GridpointExtractedValues() = default;
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
