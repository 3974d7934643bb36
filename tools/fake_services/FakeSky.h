// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Corvanel::Tools {

// Sun and moon of one place and local date, from the usual low-precision formulas (NOAA's
// solar equations, a mean synodic month): good to a few minutes, plenty for a fake.
// Times are seconds after the place's local midnight at the given offset.
class FakeSky {
public:
    FakeSky(double latitude, double longitude, int utcOffsetSeconds, std::chrono::sys_days localDay);

    // Seconds of day when the sun's centre crosses the given zenith angle (90.833 for sunrise
    // and sunset, 96 civil, 102 nautical, 108 astronomical, 84 for the golden hour), or nothing
    // when it never does on this day.
    std::optional<int> Morning(double zenithDegrees) const;
    std::optional<int> Evening(double zenithDegrees) const;

    // Sunrise and sunset always exist: polar night gives both at solar noon, midnight sun
    // gives 00:00 and 23:59.
    int Sunrise() const;
    int Sunset() const;
    int SolarNoon() const;
    int DaylightSeconds() const { return Sunset() - Sunrise(); }
    // Altitude of the sun at noon, degrees (used for the UV index).
    double NoonAltitude() const;
    // Altitude and azimuth at a second of the local day, degrees.
    double SunAltitude(int secondOfDay) const;
    double SunAzimuth(int secondOfDay) const;
    double SunDistanceKm() const;

    // Moon age in days since the last new moon, at local noon.
    double MoonAge() const;
    double MoonPhaseFraction() const;     // 0 new, 0.5 full
    double MoonIlluminationPercent() const;
    std::string MoonPhaseName() const;    // "Waxing Gibbous"
    std::string MoonPhaseCode() const;    // "WAXING_GIBBOUS"
    int Moonrise() const;
    int Moonset() const;

private:
    std::optional<double> HourAngle(double zenithDegrees) const;

    double _latitude;
    double _longitude;
    int _offset;
    std::chrono::sys_days _day;
    double _declination = 0;  // radians
    double _equationOfTime = 0;  // minutes
};

} // namespace Corvanel::Tools
