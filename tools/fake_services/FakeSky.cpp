// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeSky.h"

#include "tools/fake_services/FakeCalendar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Corvanel::Tools {

namespace {

// Works out sun and moon times and positions for one place and local date. The constructor fixes
// the declination and equation of time once, and the solar methods build on them: HourAngle turns
// a zenith angle into degrees either side of noon, Morning and Evening turn that into clock times,
// and Sunrise and Sunset add fallbacks for days without a crossing. The moon's phase, light and
// name all come from MoonAge, while its rise and set also start from Sunrise. Nothing changes
// after construction, so calls may come in any order.
constexpr double Pi = std::numbers::pi;
constexpr double SynodicMonthDays = 29.530588853;
// A new moon: 2000-01-06 18:14 UTC, as days since 1970-01-01.
constexpr double ReferenceNewMoonDays = 10962.7597;
constexpr double SunriseZenith = 90.833;

double Radians(double degrees) { return degrees * Pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / Pi; }

// Rounds to whole seconds and wraps into 0 to 86399. The C++ remainder keeps the sign, so -600
// needs a day added and becomes 85800.
int WrapDay(double seconds)
{
    const int s = static_cast<int>(std::lround(seconds)) % 86400;
    return s < 0 ? s + 86400 : s;
}

} // namespace

FakeSky::FakeSky(double latitude, double longitude, int utcOffsetSeconds, std::chrono::sys_days localDay)
    : _latitude(latitude), _longitude(longitude), _offset(utcOffsetSeconds), _day(localDay)
{
    const double gamma = 2.0 * Pi / 365.0 * (FakeCalendar::DayOfYear(localDay) - 1);
    // The series is in radians; 229.18 turns it into minutes, at 4 minutes per degree.
    _equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma)
                                - 0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
    _declination = 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma)
        - 0.006758 * std::cos(2 * gamma) + 0.000907 * std::sin(2 * gamma)
        - 0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma);
}

std::optional<double> FakeSky::HourAngle(double zenithDegrees) const
{
    const double phi = Radians(_latitude);
    const double cosH = std::cos(Radians(zenithDegrees)) / (std::cos(phi) * std::cos(_declination))
        - std::tan(phi) * std::tan(_declination);
    // Below -1 the sun stays above the requested angle all day, above 1 it never climbs to it. At
    // latitude 80 with a declination of 0.4 the sunrise value is about -2.5, and acos would give
    // NaN.
    if (cosH < -1.0 || cosH > 1.0)
        return std::nullopt;
    return Degrees(std::acos(cosH));
}

int FakeSky::SolarNoon() const
{
    // 720 is noon UTC in minutes, and each degree east brings noon 4 minutes forward. Longitude 15
    // with an offset of 3600 and no equation of time gives 660 * 60 + 3600 = 43200, which is
    // 12:00.
    return WrapDay((720.0 - 4.0 * _longitude - _equationOfTime) * 60.0 + _offset);
}

std::optional<int> FakeSky::Morning(double zenithDegrees) const
{
    const auto h = HourAngle(zenithDegrees);
    if (!h)
        return std::nullopt;
    // Adding the hour angle to the longitude moves the time before noon: 90 degrees is 360 minutes
    // earlier. Evening subtracts it instead.
    return WrapDay((720.0 - 4.0 * (_longitude + *h) - _equationOfTime) * 60.0 + _offset);
}

std::optional<int> FakeSky::Evening(double zenithDegrees) const
{
    const auto h = HourAngle(zenithDegrees);
    if (!h)
        return std::nullopt;
    return WrapDay((720.0 - 4.0 * (_longitude - *h) - _equationOfTime) * 60.0 + _offset);
}

int FakeSky::Sunrise() const
{
    if (const auto t = Morning(SunriseZenith))
        return *t;
    // Without a crossing, the sign of the noon altitude tells midnight sun from polar night.
    return NoonAltitude() > 0 ? 0 : SolarNoon();
}

int FakeSky::Sunset() const
{
    // An evening time past midnight wraps to a small number; the maximum keeps DaylightSeconds
    // from going negative.
    if (const auto t = Evening(SunriseZenith))
        return std::max(*t, Sunrise());
    return NoonAltitude() > 0 ? 86340 : SolarNoon();
}

double FakeSky::NoonAltitude() const
{
    return 90.0 - std::abs(_latitude - Degrees(_declination));
}

double FakeSky::SunAltitude(int secondOfDay) const
{
    // The sun moves one degree in 240 seconds, so an hour after noon is 15 degrees and the morning
    // is negative.
    const double hourAngle = Radians((secondOfDay - SolarNoon()) / 240.0);
    const double phi = Radians(_latitude);
    const double sinAlt = std::sin(phi) * std::sin(_declination)
        + std::cos(phi) * std::cos(_declination) * std::cos(hourAngle);
    // Rounding can push the sine just past 1, where asin would give NaN.
    return Degrees(std::asin(std::clamp(sinAlt, -1.0, 1.0)));
}

double FakeSky::SunAzimuth(int secondOfDay) const
{
    const double hourAngle = Radians((secondOfDay - SolarNoon()) / 240.0);
    const double phi = Radians(_latitude);
    const double azimuth = std::atan2(std::sin(hourAngle),
                                      std::cos(hourAngle) * std::sin(phi) - std::tan(_declination) * std::cos(phi));
    // atan2 measures from south with west positive; the half turn makes north 0, so noon at
    // latitude 52 gives 180. The extra 360 keeps the fmod result from being negative.
    return std::fmod(Degrees(azimuth) + 180.0 + 360.0, 360.0);
}

double FakeSky::SunDistanceKm() const
{
    const double gamma = 2.0 * Pi / 365.0 * (FakeCalendar::DayOfYear(_day) - 4);
    // Mean distance times an eccentricity term, smallest at day 4 with about 147.1 million km.
    return 149597870.7 * (1.0 - 0.01671 * std::cos(gamma));
}

double FakeSky::MoonAge() const
{
    // Local noon expressed in UTC days: an offset of 7200 takes off a twelfth of a day.
    const double utcNoonDays = static_cast<double>(_day.time_since_epoch().count()) + 0.5 - _offset / 86400.0;
    const double age = std::fmod(utcNoonDays - ReferenceNewMoonDays, SynodicMonthDays);
    // fmod keeps the sign, so dates before the reference new moon need one month added.
    return age < 0 ? age + SynodicMonthDays : age;
}

double FakeSky::MoonPhaseFraction() const
{
    return MoonAge() / SynodicMonthDays;
}

double FakeSky::MoonIlluminationPercent() const
{
    return (1.0 - std::cos(2.0 * Pi * MoonPhaseFraction())) / 2.0 * 100.0;
}

std::string FakeSky::MoonPhaseName() const
{
    static const char *const Names[] = {"New Moon", "Waxing Crescent", "First Quarter", "Waxing Gibbous",
                                        "Full Moon", "Waning Gibbous", "Last Quarter", "Waning Crescent"};
    // Eight equal sectors centred on the principal phases.
    const int sector = static_cast<int>(std::floor(MoonPhaseFraction() * 8.0 + 0.5)) % 8;
    // The remainder folds the end of the cycle back to the start: a fraction of 0.96 gives
    // floor(8.18) = 8, which becomes sector 0, "New Moon".
    return Names[sector];
}

std::string FakeSky::MoonPhaseCode() const
{
    std::string code = MoonPhaseName();
    for (char &c : code)
        c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

int FakeSky::Moonrise() const
{
    // The moon rises with the sun at new moon and about 50 minutes later each following day.
    return WrapDay(Sunrise() + MoonPhaseFraction() * 86400.0);
}

int FakeSky::Moonset() const
{
    // Half of a lunar day of about 24 hours 50 minutes.
    return WrapDay(Moonrise() + 12.0 * 3600.0 + 25.0 * 60.0);
}

} // namespace Corvanel::Tools
