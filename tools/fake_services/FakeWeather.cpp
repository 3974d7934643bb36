// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeWeather.h"

#include "tools/fake_services/FakeCalendar.h"
#include "tools/fake_services/FakeSeed.h"
#include "tools/fake_services/FakeSky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvanel::Tools {

namespace {

// Makes up hourly weather for one place and sums it into days. Hour takes what a whole day shares,
// such as the situation, mean temperature and base wind, from a day seed, and the variation from
// an hour seed derived from it. The weather code is settled first, and precipitation, cloud,
// humidity and visibility follow from it so that the fields of an hour agree. Day calls Hour 24
// times and adds the sun times. No result is stored, so hours can be asked for in any order.
constexpr double Pi = std::numbers::pi;

double Round(double value, int decimals)
{
    const double f = std::pow(10.0, decimals);
    const double r = std::round(value * f) / f;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the answers
}

enum class Situation { Clear, Partly, Overcast, Rain, Showers, Fog };

// The limits are cumulative shares of days: 35 percent clear, 25 partly cloudy, 15 overcast, 15
// rain, 7 showers and 3 fog.
Situation SituationOf(double u)
{
    if (u < 0.35) return Situation::Clear;
    if (u < 0.60) return Situation::Partly;
    if (u < 0.75) return Situation::Overcast;
    if (u < 0.90) return Situation::Rain;
    if (u < 0.97) return Situation::Showers;
    return Situation::Fog;
}

// How bad a WMO code is, for picking a day's code from its hours.
int Severity(int code)
{
    // Codes rank by number except fog, which is put above the cloud codes 0 to 3. Left at 45 it
    // would rank the same way among the codes used here, below the wet ones from 51 up.
    return code == 45 ? 4 : code;
}

// Keeps the strength of the rain code: 81 and 65 become 75, 63 becomes 73, and the light codes 51,
// 61 and 80 become 71.
int SnowCodeFor(int rainCode)
{
    if (rainCode >= 81 || rainCode == 65) return 75;
    if (rainCode == 63) return 73;
    return 71;
}

} // namespace

// Elevation has its own seed without a date, so a place keeps one height, in whole metres from 0
// to 600.
FakeWeather::FakeWeather(double latitude, double longitude, int utcOffsetSeconds)
    : _latitude(latitude), _longitude(longitude), _offset(utcOffsetSeconds),
      _elevation(std::round(FakeSeed(latitude, longitude, "elevation").Range(0.0, 600.0)))
{
}

FakeHour FakeWeather::Hour(std::chrono::sys_days localDay, int hour) const
{
    const FakeSeed day(_latitude, _longitude, "weather|" + FakeCalendar::FormatDate(localDay));
    // The number at the end of each draw below is its index. Two quantities using the same index
    // on the same seed would rise and fall together, so a new quantity needs an unused one.
    const FakeSeed hourSeed = day.Derive(hour);
    const FakeSky sky(_latitude, _longitude, _offset, localDay);

    // Temperature: annual mean by latitude and height, a season, a day-to-day swing and a daily
    // curve peaking mid-afternoon.
    const int dayOfYear = FakeCalendar::DayOfYear(localDay);
    // At latitude 52 this runs from -13 around day 20 to +13 half a year later, with the sign
    // turned round in the south.
    const double season = -0.25 * std::abs(_latitude) * std::cos(2.0 * Pi * (dayOfYear - 20) / 365.25)
        * (_latitude < 0 ? -1.0 : 1.0);
    const double mean = 27.0 - 0.32 * std::abs(_latitude) - 0.0065 * _elevation + season + day.Range(-3.0, 3.0, 0);
    const double swing = day.Range(3.0, 6.5, 1);
    // The cosine peaks at 15:00 and is lowest at 03:00.
    const double temperature = mean + swing * std::cos(2.0 * Pi * (hour - 15) / 24.0) + hourSeed.Range(-0.5, 0.5, 0);

    // Drawn from the day seed, so all 24 hours share one situation; u then varies the code within
    // it.
    const Situation situation = SituationOf(day.Unit(2));
    const double u = hourSeed.Unit(1);
    int code = 0;
    switch (situation) {
    case Situation::Clear: code = u < 0.7 ? 0 : 1; break;
    case Situation::Partly: code = u < 0.3 ? 1 : (u < 0.75 ? 2 : 3); break;
    case Situation::Overcast: code = u < 0.8 ? 3 : 2; break;
    case Situation::Rain: code = u < 0.35 ? 61 : (u < 0.6 ? 63 : (u < 0.65 ? 51 : 3)); break;
    case Situation::Showers: code = u < 0.3 ? 80 : (u < 0.45 ? 81 : (u < 0.5 ? 95 : 2)); break;
    case Situation::Fog: code = hour < 10 ? 45 : 3; break;
    }
    const bool wet = code >= 51;
    // Thunderstorms keep code 95 in the cold and so count as showers, not snow.
    const bool frozen = wet && temperature <= 0.5 && code != 95;
    if (frozen)
        code = SnowCodeFor(code);

    FakeHour h;
    h.Temperature = Round(temperature, 1);
    h.WeatherCode = code;

    double amount = 0;
    // Runs after the change to snow codes, so 71, 73 and 75 have to be matched here too. Only one
    // branch runs, so all can share draw 2.
    if (code == 51) amount = hourSeed.Range(0.1, 0.3, 2);
    else if (code == 61 || code == 71) amount = hourSeed.Range(0.2, 1.0, 2);
    else if (code == 63 || code == 73) amount = hourSeed.Range(1.0, 3.0, 2);
    else if (code == 80) amount = hourSeed.Range(0.3, 2.0, 2);
    else if (code == 81 || code == 75) amount = hourSeed.Range(2.0, 5.0, 2);
    else if (code == 95) amount = hourSeed.Range(3.0, 8.0, 2);
    h.Precipitation = Round(amount, 1);
    // One millimetre of water gives 0.7 cm of snow, so 2 mm becomes 1.4 cm. An hour fills just one
    // of snow, showers or rain; dry hours reach the last branch with 0.
    if (frozen)
        h.Snowfall = Round(amount * 0.7, 2);
    else if (code >= 80)
        h.Showers = h.Precipitation;
    else
        h.Rain = h.Precipitation;
    // Uses only the day's mean and the day seed, so the depth is the same in all hours of a day.
    h.SnowDepth = mean < 0 ? Round(day.Range(0.02, 0.3, 3), 2) : 0.0;
    h.PrecipitationProbability = wet ? std::round(hourSeed.Range(55, 100, 3))
                                     : std::round(hourSeed.Range(0, situation == Situation::Clear ? 10 : 35, 3));

    double cloud = 0;
    switch (code) {
    case 0: cloud = hourSeed.Range(0, 10, 4); break;
    case 1: cloud = hourSeed.Range(10, 35, 4); break;
    case 2: cloud = hourSeed.Range(35, 70, 4); break;
    default: cloud = hourSeed.Range(85, 100, 4); break;
    }
    h.CloudCover = std::round(cloud);

    // Hours colder than the day's mean are damper: 4 degrees below it adds 14 points. The floor of
    // 18 keeps the logarithm for the dew point well defined.
    const double humidity = code == 45 ? 100.0
        : std::clamp(58.0 + (mean - temperature) * 3.5 + cloud / 6.0 + (wet ? 15.0 : 0.0) + hourSeed.Range(-5, 5, 5), 18.0, 100.0);
    h.RelativeHumidity = std::round(humidity);
    // Magnus formula on the rounded humidity. At 100 percent the logarithm is 0 and the dew point
    // equals the temperature.
    const double gamma = std::log(h.RelativeHumidity / 100.0) + 17.62 * temperature / (243.12 + temperature);
    h.DewPoint = Round(243.12 * gamma / (17.62 - gamma), 1);

    const double wind = std::max(0.0, day.Range(4.0, 24.0, 6) * hourSeed.Range(0.75, 1.25, 6)
                                       + (situation == Situation::Showers ? 8.0 : 0.0));
    h.WindSpeed = Round(wind, 1);
    h.WindGusts = Round(wind * hourSeed.Range(1.4, 1.9, 7), 1);
    // The second remainder brings negative angles into 0 to 359: -10 becomes 350, while 370
    // becomes 10.
    h.WindDirection = (static_cast<int>(std::lround(day.Range(0, 360, 8) + hourSeed.Range(-25, 25, 8))) % 360 + 360) % 360;

    // Steadman's apparent temperature: vapour pressure in hPa, wind in m/s.
    const double vapour = h.RelativeHumidity / 100.0 * 6.105 * std::exp(17.27 * temperature / (237.7 + temperature));
    h.ApparentTemperature = Round(temperature + 0.33 * vapour - 0.70 * (wind / 3.6) - 4.0, 1);

    // The second draw is a drift over the day, centred on 12:00: a value of 4 gives -2 hPa at
    // midnight and none at noon.
    const double pressure = 1013.0 + day.Range(-14.0, 14.0, 9) + (hour / 24.0 - 0.5) * day.Range(-4.0, 4.0, 10)
        - (wet ? 6.0 : 0.0);
    h.PressureMsl = Round(pressure, 1);
    // Reduces sea-level pressure to the elevation: at 600 m, 1013 hPa becomes about 943.
    h.SurfacePressure = Round(pressure * std::pow(1.0 - 2.25577e-5 * _elevation, 5.25588), 1);

    if (code == 45) h.Visibility = std::round(hourSeed.Range(150, 900, 11));
    else if (wet) h.Visibility = std::round(hourSeed.Range(4000, 15000, 11));
    else h.Visibility = 24140.0;

    const int second = hour * 3600;
    // Judged at the start of the hour, so a sunrise at 06:10 still leaves hour 6 as night.
    h.IsDay = second >= sky.Sunrise() && second < sky.Sunset() ? 1 : 0;
    // Taken at the middle of the hour. The test for a positive altitude also matters for pow,
    // which gives NaN for a negative base with the exponent 1.4.
    const double altitude = sky.SunAltitude(second + 1800);
    const double clearSky = altitude > 0 ? 12.5 * std::pow(std::sin(altitude * Pi / 180.0), 1.4) : 0.0;
    h.UvIndexClearSky = Round(clearSky, 2);
    // Full cloud leaves 35 percent: a clear-sky index of 6 becomes 2.1.
    h.UvIndex = Round(clearSky * (1.0 - 0.65 * cloud / 100.0), 2);
    return h;
}

FakeDay FakeWeather::Day(std::chrono::sys_days localDay) const
{
    const FakeSky sky(_latitude, _longitude, _offset, localDay);
    FakeDay d;
    // Start values beyond the hourly temperatures, so the first hour replaces both; starting from
    // 0 would hide a day wholly below or above freezing.
    d.TemperatureMax = -1000;
    d.TemperatureMin = 1000;
    double cloudSum = 0;
    for (int hour = 0; hour < 24; ++hour) {
        const FakeHour h = Hour(localDay, hour);
        d.TemperatureMax = std::max(d.TemperatureMax, h.Temperature);
        d.TemperatureMin = std::min(d.TemperatureMin, h.Temperature);
        if (Severity(h.WeatherCode) > Severity(d.WeatherCode))
            d.WeatherCode = h.WeatherCode;
        d.RainSum += h.Rain;
        d.ShowersSum += h.Showers;
        d.SnowfallSum += h.Snowfall;
        d.PrecipitationSum += h.Precipitation;
        d.PrecipitationHours += h.Precipitation > 0 ? 1 : 0;
        d.PrecipitationProbabilityMax = std::max(d.PrecipitationProbabilityMax, h.PrecipitationProbability);
        d.WindSpeedMax = std::max(d.WindSpeedMax, h.WindSpeed);
        d.WindGustsMax = std::max(d.WindGustsMax, h.WindGusts);
        d.UvIndexMax = std::max(d.UvIndexMax, h.UvIndex);
        if (h.IsDay)
            cloudSum += h.CloudCover;
    }
    // Adding rounded decimals leaves binary residue, as 0.1 + 0.2 does, so the sums are rounded
    // again.
    d.RainSum = Round(d.RainSum, 1);
    d.ShowersSum = Round(d.ShowersSum, 1);
    d.SnowfallSum = Round(d.SnowfallSum, 2);
    d.PrecipitationSum = Round(d.PrecipitationSum, 1);
    d.Sunrise = sky.Sunrise();
    d.Sunset = sky.Sunset();
    d.DaylightDuration = Round(sky.DaylightSeconds(), 2);
    // At least 1, because polar night has no daylight and would divide by zero.
    const int dayHours = std::max(1, (d.Sunset - d.Sunrise) / 3600);
    // Twelve daylight hours at 50 percent cloud give 43200 * 0.5 * 0.95 = 20520 s. The clamp is
    // needed because more hours can count as day than the whole hours divided by: 05:59 to 18:01
    // has 13 such hours but divides by 12.
    d.SunshineDuration = Round(d.DaylightDuration * std::clamp(1.0 - cloudSum / dayHours / 100.0, 0.0, 1.0) * 0.95, 2);
    return d;
}

} // namespace Corvanel::Tools
