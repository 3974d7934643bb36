// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"

#include "weather/Models/Services/Astronomy/Response/AstronomyResponse.h"
#include "weather/Models/Services/Astronomy/Response/SunriseSunsetResultResponse.h"

#include "platform/Culture/Culture.h"

namespace Corvanel::Weather::Models::Implementation::SunMoon {

// Gathers sun and moon data from two differently shaped answers into one set of texts. Both
// constructors copy the texts as sent; they differ in the moon's illumination, a number in one
// answer and ready text in the other.
SunMoonPoint::SunMoonPoint(const Services::Astronomy::Response::SunriseSunsetResultResponse &results)
{
    SetSunrise(results.Sunrise);
    SetSunset(results.Sunset);
    SetDayLength(results.DayLength);
    SetMoonrise(results.Moonrise);
    SetMoonset(results.Moonset);
    SetMoonPhase(results.MoonPhase);
    // The text is fixed at this point, so a later culture change doesn't reformat it.
    if (results.MoonIllumination)
        SetMoonIlluminationPercentage(Platform::Culture::Current().Format(*results.MoonIllumination, u"F2"));
    SetGoldenHour(results.GoldenHour);
}

SunMoonPoint::SunMoonPoint(const Services::Astronomy::Response::AstronomyResponse &astronomy)
{
    SetSunrise(astronomy.Sunrise);
    SetSunset(astronomy.Sunset);
    SetDayLength(astronomy.DayLength);
    SetMoonrise(astronomy.Moonrise);
    SetMoonset(astronomy.Moonset);
    SetMoonPhase(astronomy.MoonPhase);
    // Already a text, so no formatting; GoldenHour keeps its null default.
    SetMoonIlluminationPercentage(astronomy.MoonIlluminationPercentage);
}

} // namespace Corvanel::Weather::Models::Implementation::SunMoon
