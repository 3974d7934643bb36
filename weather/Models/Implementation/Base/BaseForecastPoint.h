// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include "foundation/Models/ModelBase.h"

#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Implementation::Base {

using OptionalInt = std::optional<int>;
using OptionalDouble = std::optional<double>;

// Members shared by the current, hourly and daily records. Values are kept exactly as the
// service sent them; conversion happens only for display.
class BaseForecastPoint : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    WEATHER_RECORD_PROPERTY(QString, DateValue)        // the time text as received
    WEATHER_RECORD_PROPERTY_AS(OptionalInt, QVariant, WeatherCode)  // WMO code
    WEATHER_RECORD_PROPERTY(QString, WeatherCodeValue, QStringLiteral(""))
    WEATHER_RECORD_PROPERTY(bool, IsDayTime, true)
    WEATHER_RECORD_PROPERTY(bool, IsCurrent, false)    // the current hour or today

protected:
    BaseForecastPoint() = default;
};

} // namespace Corvanel::Weather::Models::Implementation::Base
