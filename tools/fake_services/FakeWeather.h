// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace Corvanel::Tools {

// One hour of made-up weather, in the units the forecast service answers in
// (°C, %, mm, cm of snowfall, m of snow depth, hPa, m of visibility, km/h, degrees).
struct FakeHour {
    double Temperature = 0;
    double RelativeHumidity = 0;
    double DewPoint = 0;
    double ApparentTemperature = 0;
    double PrecipitationProbability = 0;
    double Precipitation = 0;
    double Rain = 0;
    double Showers = 0;
    double Snowfall = 0;
    double SnowDepth = 0;
    int WeatherCode = 0;
    double PressureMsl = 0;
    double SurfacePressure = 0;
    double CloudCover = 0;
    double Visibility = 0;
    double WindSpeed = 0;
    int WindDirection = 0;
    double WindGusts = 0;
    double UvIndex = 0;
    double UvIndexClearSky = 0;
    int IsDay = 0;
};

// One day, summarised from its 24 hours the way the forecast service does (the daily weather
// code is the most severe hourly one). Sunrise and sunset are seconds after local midnight.
struct FakeDay {
    double TemperatureMax = 0;
    double TemperatureMin = 0;
    int WeatherCode = 0;
    int Sunrise = 0;
    int Sunset = 0;
    double DaylightDuration = 0;   // s
    double SunshineDuration = 0;   // s
    double RainSum = 0;
    double ShowersSum = 0;
    double SnowfallSum = 0;
    double PrecipitationSum = 0;
    double PrecipitationHours = 0;
    double PrecipitationProbabilityMax = 0;
    double WindSpeedMax = 0;
    double WindGustsMax = 0;
    double UvIndexMax = 0;
};

// Repeatable weather of one place: the same place, local date and hour always give the same
// values, and neighbouring hours of a day belong to one weather situation.
class FakeWeather {
public:
    FakeWeather(double latitude, double longitude, int utcOffsetSeconds);

    double Elevation() const { return _elevation; }
    FakeHour Hour(std::chrono::sys_days localDay, int hour) const;
    FakeDay Day(std::chrono::sys_days localDay) const;

private:
    double _latitude;
    double _longitude;
    int _offset;
    double _elevation;
};

} // namespace Corvanel::Tools
