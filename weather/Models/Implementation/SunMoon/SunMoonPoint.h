// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Corvanel::Weather::Models::Implementation::SunMoon {

// The day's sun and moon times as display texts; never parsed here. The constructors that
// fill it from the sun-and-moon and astronomy answers come with those services.
class SunMoonPoint
{
    Q_GADGET
    WEATHER_GADGET_PROPERTY(QString, Sunrise)
    WEATHER_GADGET_PROPERTY(QString, Sunset)
    WEATHER_GADGET_PROPERTY(QString, DayLength)
    WEATHER_GADGET_PROPERTY(QString, Moonrise)
    WEATHER_GADGET_PROPERTY(QString, Moonset)
    WEATHER_GADGET_PROPERTY(QString, MoonPhase)
    WEATHER_GADGET_PROPERTY(QString, MoonIlluminationPercentage)
    WEATHER_GADGET_PROPERTY(QString, GoldenHour)

public:
    SunMoonPoint() = default;
};

} // namespace Corvanel::Weather::Models::Implementation::SunMoon
