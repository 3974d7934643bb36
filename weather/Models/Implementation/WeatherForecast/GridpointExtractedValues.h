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
    WEATHER_GADGET_PROPERTY(OptionalDouble, Temperature)
    WEATHER_GADGET_PROPERTY(OptionalDouble, ApparentTemperature)
    WEATHER_GADGET_PROPERTY(OptionalDouble, RelativeHumidity)
    WEATHER_GADGET_PROPERTY(OptionalDouble, WindSpeed)
    WEATHER_GADGET_PROPERTY(OptionalDouble, WindDirection)
    WEATHER_GADGET_PROPERTY(OptionalDouble, WindGust)
    WEATHER_GADGET_PROPERTY(OptionalDouble, Precipitation)
    WEATHER_GADGET_PROPERTY(OptionalDouble, Dewpoint)
    WEATHER_GADGET_PROPERTY(OptionalDouble, SkyCover)

public:
    GridpointExtractedValues() = default;
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast
