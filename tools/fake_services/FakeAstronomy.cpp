// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeAstronomy.h"

#include "tools/fake_services/FakeAddressSearch.h"
#include "tools/fake_services/FakeCalendar.h"
#include "tools/fake_services/FakePlace.h"
#include "tools/fake_services/FakeSeed.h"
#include "tools/fake_services/FakeSky.h"
#include "tools/fake_services/FakeWeather.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace Corvanel::Tools {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

namespace {

// Zenith angles of the sun for the twilight and golden-hour limits (90° + depression).
constexpr double Golden = 84.0;      // sun 6° up
// Golden hour lies between this limit and Golden, blue hour between this limit and Civil. The two
// bands share it, so no gap opens between them.
constexpr double BlueUpper = 94.0;   // sun 4° down
constexpr double Civil = 96.0;
constexpr double Nautical = 102.0;
constexpr double Astronomical = 108.0;

// Scales, rounds and scales back: 1.23456 with 2 decimals becomes 123.456, then 123, then 1.23.
double Round(double value, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(value * f) / f;
}

// An empty optional means the sun does not reach the angle that day, as in a polar summer. It
// becomes JSON null, where TwentyFour writes a text instead.
Json TwelveHour(const std::optional<int> &second)
{
    return second ? Json(FakeCalendar::FormatTwelveHour(*second)) : Json(nullptr);
}

// The formatter takes minutes, so the seconds are cut off: 21659 is passed on as 360.
std::string TwentyFour(const std::optional<int> &second)
{
    return second ? FakeCalendar::FormatTwentyFourHour(*second / 60) : "-:-";
}

// Rounds down to the day's start, so the result is 0 to 86399 even for times before 1970, where
// plain truncation would give negative values.
int SecondOfDay(sys_seconds local)
{
    return static_cast<int>((local - floor<days>(local)).count());
}

} // namespace

// Checks the place first, because its offset decides which local day "today" is. Both kinds of bad
// input give 400 with null results and differ only in the status text.
FakeAnswer FakeAstronomy::SunriseSunset(const FakeQuery &query, sys_seconds nowUtc)
{
    std::string error;
    const auto place = FakePlace::FromQuery(query, "lat", "lng", error);
    if (!place)
        return {400, Json{{"results", nullptr}, {"status", "INVALID_REQUEST"}}.dump()};
    const int offset = place->UtcOffsetSeconds;
    // The day is taken from local time: 23:30 UTC at an offset of 3600 is already 00:30 of the
    // next day.
    const sys_seconds local = FakeCalendar::ToLocal(nowUtc, offset);
    sys_days day = floor<days>(local);
    // A missing date and "today" both keep the local day; other values have to parse.
    if (const auto date = QueryValue(query, "date"); date && *date != "today") {
        const auto parsed = FakeCalendar::ParseDate(*date);
        if (!parsed)
            return {400, Json{{"results", nullptr}, {"status", "INVALID_DATE"}}.dump()};
        day = *parsed;
    }
    const FakeSky sky(place->Latitude, place->Longitude, offset, day);
    const FakeWeather weather(place->Latitude, place->Longitude, offset);
    // The clock time is the present one even when another date was asked for, so altitude and
    // azimuth describe that date at the current time of day.
    const int now = SecondOfDay(local);
    // The golden hour is the evening moment when the sun sinks to 6°. The offset goes out in
    // minutes, so 3600 becomes 60.
    Json results{{"date", FakeCalendar::FormatDate(day)},
                 {"sunrise", FakeCalendar::FormatTwelveHour(sky.Sunrise())},
                 {"sunset", FakeCalendar::FormatTwelveHour(sky.Sunset())},
                 {"first_light", TwelveHour(sky.Morning(Astronomical))},
                 {"last_light", TwelveHour(sky.Evening(Astronomical))},
                 {"dawn", TwelveHour(sky.Morning(Civil))},
                 {"dusk", TwelveHour(sky.Evening(Civil))},
                 {"solar_noon", FakeCalendar::FormatTwelveHour(sky.SolarNoon())},
                 {"golden_hour", TwelveHour(sky.Evening(Golden))},
                 {"day_length", FakeCalendar::FormatDuration(sky.DaylightSeconds())},
                 {"nautical_twilight_begin", TwelveHour(sky.Morning(Nautical))},
                 {"nautical_twilight_end", TwelveHour(sky.Evening(Nautical))},
                 {"timezone", FakeCalendar::ZoneName(offset)},
                 {"utc_offset", offset / 60},
                 {"sun_altitude", Round(sky.SunAltitude(now), 2)},
                 {"sun_azimuth", Round(sky.SunAzimuth(now), 2)},
                 {"sunrise_azimuth", Round(sky.SunAzimuth(sky.Sunrise()), 2)},
                 {"sunset_azimuth", Round(sky.SunAzimuth(sky.Sunset()), 2)},
                 {"moonrise", FakeCalendar::FormatTwelveHour(sky.Moonrise())},
                 {"moonset", FakeCalendar::FormatTwelveHour(sky.Moonset())},
                 {"moon_illumination", Round(sky.MoonIlluminationPercent(), 2)},
                 {"moon_phase", sky.MoonPhaseName()},
                 {"moon_phase_value", Round(sky.MoonPhaseFraction(), 4)},
                 {"moon_always_up", false},
                 {"moon_always_down", false},
                 {"elevation", weather.Elevation()}};
    Json answer{{"results", std::move(results)}, {"status", "OK"}, {"tzid", FakeCalendar::ZoneName(offset)}};
    return {200, answer.dump()};
}

// Checks the key, then the place, then answers for the current local day; no date is read. The key
// test is shared with the geocoder, but here a refusal is 401.
FakeAnswer FakeAstronomy::Astronomy(const FakeQuery &query, sys_seconds nowUtc)
{
    const auto key = QueryValue(query, "apiKey");
    if (!key || key->empty() || IsRefusedKey(*key))
        return {401, Json{{"message", "Provided API key is not valid."}}.dump()};

    // Without coordinates the service answers for the caller's own address; the fake's
    // "own address" is London.
    FakeQuery where = query;
    // Applies only when both values are missing. A single one is left as it came for the place
    // check to judge. The copy is needed because the query is const.
    if (!QueryValue(query, "lat") && !QueryValue(query, "long")) {
        where["lat"] = "51.50720";
        where["long"] = "-0.12760";
    }
    std::string error;
    const auto place = FakePlace::FromQuery(where, "lat", "long", error);
    if (!place)
        return {400, Json{{"message", error}}.dump()};
    const int offset = place->UtcOffsetSeconds;
    const sys_seconds local = FakeCalendar::ToLocal(nowUtc, offset);
    const sys_days day = floor<days>(local);
    const FakeSky sky(place->Latitude, place->Longitude, offset, day);
    const FakeWeather weather(place->Latitude, place->Longitude, offset);
    // The sky model gives phase, light, rise and set; the seed fills in the moon's distance, its
    // parallactic angle and the milliseconds of the clock. Distance and angle therefore hold for
    // the whole local day.
    const FakeSeed seed(place->Latitude, place->Longitude, "moon|" + FakeCalendar::FormatDate(day));
    const int now = SecondOfDay(local);
    // The moon trails the sun by its phase: a full moon stands where the sun stood 12 h before.
    const int moonSecond = now - static_cast<int>(sky.MoonPhaseFraction() * 86400.0);

    // Builds the morning and evening blocks from one list of limits. Each pair is given as the
    // lower sun first, which is the earlier moment in the morning and the later one in the
    // evening. Civil twilight thus runs from Morning(96) to Morning(90.833), but from
    // Evening(90.833) to Evening(96).
    const auto band = [&](bool morning) {
        const auto at = [&](double zenith) { return morning ? sky.Morning(zenith) : sky.Evening(zenith); };
        const auto first = [&](double a, double b) { return morning ? at(a) : at(b); };
        const auto second = [&](double a, double b) { return morning ? at(b) : at(a); };
        return Json{{"golden_hour_begin", TwentyFour(first(BlueUpper, Golden))},
                    {"golden_hour_end", TwentyFour(second(BlueUpper, Golden))},
                    {"blue_hour_begin", TwentyFour(first(Civil, BlueUpper))},
                    {"blue_hour_end", TwentyFour(second(Civil, BlueUpper))},
                    {"civil_twilight_begin", TwentyFour(first(Civil, 90.833))},
                    {"civil_twilight_end", TwentyFour(second(Civil, 90.833))},
                    {"nautical_twilight_begin", TwentyFour(first(Nautical, Civil))},
                    {"nautical_twilight_end", TwentyFour(second(Nautical, Civil))},
                    {"astronomical_twilight_begin", TwentyFour(first(Astronomical, Nautical))},
                    {"astronomical_twilight_end", TwentyFour(second(Astronomical, Nautical))}};
    };
    char clock[48];
    // Splits the second of the day: 45296 gives 12:34:56. The milliseconds come from the seed, not
    // from the clock.
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d.%03d", now / 3600, now / 60 % 60, now % 60, seed.Integer(0, 999, 0));
    char illumination[48];
    std::snprintf(illumination, sizeof illumination, "%.2f", sky.MoonIlluminationPercent());
    char latitude[48];
    char longitude[48];
    std::snprintf(latitude, sizeof latitude, "%.5f", place->Latitude);
    std::snprintf(longitude, sizeof longitude, "%.5f", place->Longitude);

    // Times are passed as minutes, so seconds are dropped. Midnight is taken as solar noon plus 12
    // hours, which can reach past the day's end: a noon at 43500 s gives minute 1445. The moon's
    // altitude and azimuth are the sun's, read at the shifted second.
    Json astronomy{{"date", FakeCalendar::FormatDate(day)},
                   {"current_time", clock},
                   {"mid_night", FakeCalendar::FormatTwentyFourHour((sky.SolarNoon() + 43200) / 60)},
                   {"night_end", TwentyFour(sky.Morning(Astronomical))},
                   {"morning", band(true)},
                   {"sunrise", FakeCalendar::FormatTwentyFourHour(sky.Sunrise() / 60)},
                   {"sunset", FakeCalendar::FormatTwentyFourHour(sky.Sunset() / 60)},
                   {"evening", band(false)},
                   {"night_begin", TwentyFour(sky.Evening(Astronomical))},
                   {"sun_status", "-"},
                   {"solar_noon", FakeCalendar::FormatTwentyFourHour(sky.SolarNoon() / 60)},
                   {"day_length", FakeCalendar::FormatTwentyFourHour(sky.DaylightSeconds() / 60)},
                   {"sun_altitude", Round(sky.SunAltitude(now), 6)},
                   {"sun_distance", Round(sky.SunDistanceKm(), 2)},
                   {"sun_azimuth", Round(sky.SunAzimuth(now), 6)},
                   {"moon_phase", sky.MoonPhaseCode()},
                   {"moonrise", FakeCalendar::FormatTwentyFourHour(sky.Moonrise() / 60)},
                   {"moonset", FakeCalendar::FormatTwentyFourHour(sky.Moonset() / 60)},
                   {"moon_status", "-"},
                   {"moon_altitude", Round(sky.SunAltitude(moonSecond), 6)},
                   {"moon_distance", Round(seed.Range(363300.0, 405500.0, 1), 2)},
                   {"moon_azimuth", Round(sky.SunAzimuth(moonSecond), 6)},
                   {"moon_parallactic_angle", Round(seed.Range(-60.0, 60.0, 2), 6)},
                   {"moon_illumination_percentage", illumination},
                   {"moon_angle", Round(sky.MoonPhaseFraction() * 360.0, 6)}};
    // Coordinates and elevation go out as text, the elevation cut to whole units: 12.7 becomes
    // "12".
    Json location{{"latitude", latitude}, {"longitude", longitude}, {"country_name", ""}, {"state_prov", ""},
                  {"city", ""}, {"locality", ""}, {"elevation", std::to_string(static_cast<int>(weather.Elevation()))}};
    return {200, Json{{"location", std::move(location)}, {"astronomy", std::move(astronomy)}}.dump()};
}

} // namespace Corvanel::Tools
