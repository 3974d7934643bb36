// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {
struct SunriseSunsetResultResponse;
struct AstronomyResponse;
} // namespace Corvanel::Weather::Models::Services::Astronomy::Response

namespace Corvanel::Weather::Models::Implementation::SunMoon {

// The day's sun and moon times as display texts; never parsed here.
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
    // From the sun-and-moon service: texts copied, the illumination as "F2" in the current
    // culture (none when the service sent no number).
    explicit SunMoonPoint(const Services::Astronomy::Response::SunriseSunsetResultResponse &results);
    // From the astronomy service: texts copied; it has no golden hour.
    explicit SunMoonPoint(const Services::Astronomy::Response::AstronomyResponse &astronomy);
};

} // namespace Corvanel::Weather::Models::Implementation::SunMoon
