// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeOpenMeteo.h"

#include "tools/fake_services/FakeCalendar.h"
#include "tools/fake_services/FakePlace.h"
#include "tools/fake_services/FakeSeed.h"
#include "tools/fake_services/FakeWeather.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace Corvanel::Tools {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

namespace {

// A variable the service knows: its unit text and how to take its value from a sample.
template<typename Sample>
struct Variable {
    // Answers forecast, archive and air-quality requests with JSON in the shape of the Open-Meteo
    // service. Tables tie each accepted variable name to a unit and a function that reads its
    // value from a sample, so the list picked from a query drives both the units and the values.
    // Each endpoint checks the place and the names, works out the offset, builds a FakeWeather and
    // adds the requested blocks to a common envelope. A shared error string carries failures
    // between the helpers: while it is empty nothing has failed, otherwise it becomes the reason
    // of a 400 answer.
    const char *Name;
    const char *Unit;
    // Returning Json lets numbers and formatted times share one table type.
    std::function<Json(const Sample &)> Value;
};

// Forecast uses this table for its "current" list as well as for "hourly", so an entry added here
// becomes available in both.
const std::vector<Variable<FakeHour>> &HourlyVariables()
{
    // Built on the first call and kept until the program ends, which is what keeps the pointers
    // handed out by Pick valid.
    static const std::vector<Variable<FakeHour>> table = {
        {"temperature_2m", "°C", [](const FakeHour &h) { return Json(h.Temperature); }},
        {"relative_humidity_2m", "%", [](const FakeHour &h) { return Json(h.RelativeHumidity); }},
        {"dew_point_2m", "°C", [](const FakeHour &h) { return Json(h.DewPoint); }},
        {"apparent_temperature", "°C", [](const FakeHour &h) { return Json(h.ApparentTemperature); }},
        {"precipitation_probability", "%", [](const FakeHour &h) { return Json(h.PrecipitationProbability); }},
        {"precipitation", "mm", [](const FakeHour &h) { return Json(h.Precipitation); }},
        {"rain", "mm", [](const FakeHour &h) { return Json(h.Rain); }},
        {"showers", "mm", [](const FakeHour &h) { return Json(h.Showers); }},
        {"snowfall", "cm", [](const FakeHour &h) { return Json(h.Snowfall); }},
        {"snow_depth", "m", [](const FakeHour &h) { return Json(h.SnowDepth); }},
        {"weather_code", "wmo code", [](const FakeHour &h) { return Json(h.WeatherCode); }},
        {"pressure_msl", "hPa", [](const FakeHour &h) { return Json(h.PressureMsl); }},
        {"surface_pressure", "hPa", [](const FakeHour &h) { return Json(h.SurfacePressure); }},
        {"cloud_cover", "%", [](const FakeHour &h) { return Json(h.CloudCover); }},
        {"visibility", "m", [](const FakeHour &h) { return Json(h.Visibility); }},
        {"wind_speed_10m", "km/h", [](const FakeHour &h) { return Json(h.WindSpeed); }},
        {"wind_direction_10m", "°", [](const FakeHour &h) { return Json(h.WindDirection); }},
        {"wind_gusts_10m", "km/h", [](const FakeHour &h) { return Json(h.WindGusts); }},
        {"uv_index", "", [](const FakeHour &h) { return Json(h.UvIndex); }},
        {"uv_index_clear_sky", "", [](const FakeHour &h) { return Json(h.UvIndexClearSky); }},
        {"is_day", "", [](const FakeHour &h) { return Json(h.IsDay); }},
    };
    return table;
}

// Pairs a day's sample with its date, because the sunrise and sunset entries must print a full
// date and time while the sample is read only as a time within the day.
struct DatedDay {
    sys_days Date;
    FakeDay Day;
};

const std::vector<Variable<DatedDay>> &DailyVariables()
{
    // Sunrise and sunset are divided by 60 to turn seconds of the day into minutes: 25532 becomes
    // 425, which prints as "T07:05".
    static const std::vector<Variable<DatedDay>> table = {
        {"temperature_2m_max", "°C", [](const DatedDay &d) { return Json(d.Day.TemperatureMax); }},
        {"temperature_2m_min", "°C", [](const DatedDay &d) { return Json(d.Day.TemperatureMin); }},
        {"weather_code", "wmo code", [](const DatedDay &d) { return Json(d.Day.WeatherCode); }},
        {"sunrise", "iso8601", [](const DatedDay &d) { return Json(FakeCalendar::FormatMinuteOfDay(d.Date, d.Day.Sunrise / 60)); }},
        {"sunset", "iso8601", [](const DatedDay &d) { return Json(FakeCalendar::FormatMinuteOfDay(d.Date, d.Day.Sunset / 60)); }},
        {"daylight_duration", "s", [](const DatedDay &d) { return Json(d.Day.DaylightDuration); }},
        {"sunshine_duration", "s", [](const DatedDay &d) { return Json(d.Day.SunshineDuration); }},
        {"rain_sum", "mm", [](const DatedDay &d) { return Json(d.Day.RainSum); }},
        {"showers_sum", "mm", [](const DatedDay &d) { return Json(d.Day.ShowersSum); }},
        {"snowfall_sum", "cm", [](const DatedDay &d) { return Json(d.Day.SnowfallSum); }},
        {"precipitation_sum", "mm", [](const DatedDay &d) { return Json(d.Day.PrecipitationSum); }},
        {"precipitation_hours", "h", [](const DatedDay &d) { return Json(d.Day.PrecipitationHours); }},
        {"precipitation_probability_max", "%", [](const DatedDay &d) { return Json(d.Day.PrecipitationProbabilityMax); }},
        {"wind_speed_10m_max", "km/h", [](const DatedDay &d) { return Json(d.Day.WindSpeedMax); }},
        {"wind_gusts_10m_max", "km/h", [](const DatedDay &d) { return Json(d.Day.WindGustsMax); }},
        {"uv_index_max", "", [](const DatedDay &d) { return Json(d.Day.UvIndexMax); }},
    };
    return table;
}

// Current air, in μg/m³ unless stated.
struct FakeAir {
    int UsAqi = 0;
    double Pm10 = 0, Pm2_5 = 0, CarbonMonoxide = 0, NitrogenDioxide = 0, SulphurDioxide = 0, Ozone = 0;
    double AerosolOpticalDepth = 0, Dust = 0, UvIndex = 0, UvIndexClearSky = 0, Ammonia = 0;
    double Alder = 0, Birch = 0, Grass = 0, Mugwort = 0, Olive = 0, Ragweed = 0;  // grains/m³
};

const std::vector<Variable<FakeAir>> &AirVariables()
{
    // The order of rows does not show in an answer, since blocks follow the order of the requested
    // list.
    static const std::vector<Variable<FakeAir>> table = {
        {"us_aqi", "USAQI", [](const FakeAir &a) { return Json(a.UsAqi); }},
        {"pm10", "μg/m³", [](const FakeAir &a) { return Json(a.Pm10); }},
        {"carbon_monoxide", "μg/m³", [](const FakeAir &a) { return Json(a.CarbonMonoxide); }},
        {"pm2_5", "μg/m³", [](const FakeAir &a) { return Json(a.Pm2_5); }},
        {"nitrogen_dioxide", "μg/m³", [](const FakeAir &a) { return Json(a.NitrogenDioxide); }},
        {"sulphur_dioxide", "μg/m³", [](const FakeAir &a) { return Json(a.SulphurDioxide); }},
        {"ozone", "μg/m³", [](const FakeAir &a) { return Json(a.Ozone); }},
        {"aerosol_optical_depth", "", [](const FakeAir &a) { return Json(a.AerosolOpticalDepth); }},
        {"dust", "μg/m³", [](const FakeAir &a) { return Json(a.Dust); }},
        {"uv_index", "", [](const FakeAir &a) { return Json(a.UvIndex); }},
        {"uv_index_clear_sky", "", [](const FakeAir &a) { return Json(a.UvIndexClearSky); }},
        {"ammonia", "μg/m³", [](const FakeAir &a) { return Json(a.Ammonia); }},
        {"alder_pollen", "grains/m³", [](const FakeAir &a) { return Json(a.Alder); }},
        {"birch_pollen", "grains/m³", [](const FakeAir &a) { return Json(a.Birch); }},
        {"grass_pollen", "grains/m³", [](const FakeAir &a) { return Json(a.Grass); }},
        {"mugwort_pollen", "grains/m³", [](const FakeAir &a) { return Json(a.Mugwort); }},
        {"olive_pollen", "grains/m³", [](const FakeAir &a) { return Json(a.Olive); }},
        {"ragweed_pollen", "grains/m³", [](const FakeAir &a) { return Json(a.Ragweed); }},
    };
    return table;
}

double Round(double value, int decimals)
{
    // Scales, rounds halves away from zero and scales back: 12.34 at one decimal becomes 123.4,
    // then 123, then 12.3.
    const double f = std::pow(10.0, decimals);
    return std::round(value * f) / f;
}

// US AQI of a PM2.5 concentration (EPA breakpoints, μg/m³).
int UsAqiOfPm25(double pm)
{
    struct Band { double Low, High; int AqiLow, AqiHigh; };
    static const Band bands[] = {{0.0, 9.0, 0, 50},       {9.1, 35.4, 51, 100},   {35.5, 55.4, 101, 150},
                                 {55.5, 125.4, 151, 200}, {125.5, 225.4, 201, 300}, {225.5, 325.4, 301, 500}};
    // The bands leave gaps between one-decimal limits, such as 9.0 to 9.1. Cutting to one decimal
    // first puts 9.07 at 9.0, inside the first band, so no value falls into a gap.
    const double c = std::floor(pm * 10.0) / 10.0;
    // The first band whose upper limit holds the value is used, so the rows must stay in rising
    // order. Within it the index is interpolated: 20.0 lies in the second band and gives 49 / 26.3
    // * 10.9 + 51, about 71.3, so 71.
    for (const Band &b : bands)
        if (c <= b.High)
            return static_cast<int>(std::lround((b.AqiHigh - b.AqiLow) / (b.High - b.Low) * (std::max(c, b.Low) - b.Low) + b.AqiLow));
    // Concentrations above the last band are capped at 500.
    return 500;
}

// Builds the air sample for one local hour. Pollutants and pollen come from a seed made of the
// place, the date and the hour, while the UV values are copied from the weather sample, so that
// sample must be for the same day and hour.
FakeAir AirAt(const FakePlace &place, sys_days day, int hour, const FakeHour &weather)
{
    const FakeSeed seed = FakeSeed(place.Latitude, place.Longitude, "air|" + FakeCalendar::FormatDate(day)).Derive(hour);
    FakeAir a;
    const double u = seed.Unit(0);
    // Squaring the draw makes low concentrations more common than high ones: a draw of 0.5 gives 2
    // + 43 * 0.25 = 12.75, rounded to 12.8, well below the middle of the range.
    a.Pm2_5 = Round(2.0 + 43.0 * u * u, 1);
    // The factor is at least 1.2 because PM10 includes the PM2.5 particles and so must not come
    // out smaller.
    a.Pm10 = Round(a.Pm2_5 * seed.Range(1.2, 1.8, 1), 1);
    // Taken from the rounded concentration, so the index agrees with the pm2_5 value a client
    // sees.
    a.UsAqi = UsAqiOfPm25(a.Pm2_5);
    // Each draw below passes a different last argument; give any added pollutant an unused one and
    // leave the existing numbers alone.
    a.CarbonMonoxide = Round(seed.Range(120, 420, 2), 1);
    a.NitrogenDioxide = Round(seed.Range(2, 45, 3), 1);
    a.SulphurDioxide = Round(seed.Range(0.5, 12, 4), 1);
    a.Ozone = Round(seed.Range(25, 110, 5), 1);
    a.AerosolOpticalDepth = Round(seed.Range(0.04, 0.5, 6), 2);
    a.Dust = Round(seed.Range(0, 20, 7), 1);
    a.UvIndex = Round(weather.UvIndex, 2);
    a.UvIndexClearSky = Round(weather.UvIndexClearSky, 2);
    a.Ammonia = Round(seed.Range(0.3, 6, 8), 1);
    a.Alder = Round(seed.Range(0, 30, 9), 1);
    a.Birch = Round(seed.Range(0, 60, 10), 1);
    a.Grass = Round(seed.Range(0, 45, 11), 1);
    a.Mugwort = Round(seed.Range(0, 15, 12), 1);
    a.Olive = Round(seed.Range(0, 10, 13), 1);
    a.Ragweed = Round(seed.Range(0, 25, 14), 1);
    return a;
}

FakeAnswer Error(const std::string &reason)
{
    // The service reports failures as an object with an "error" flag and a "reason" text, so
    // callers only supply the reason.
    return {400, Json{{"error", true}, {"reason", reason}}.dump()};
}

// The names of a comma-separated variable list, checked against a table; an unknown name
// makes `error` the service's reason text.
template<typename Sample>
std::vector<const Variable<Sample> *> Pick(const std::vector<Variable<Sample>> &table, const std::string &list,
                                          const std::string &what, std::string &error)
{
    // The result points into the table passed in, so that table must outlive it. An empty result
    // can mean an empty list as well as a failure; callers have to look at the error text to tell
    // them apart.
    std::vector<const Variable<Sample> *> picked;
    std::size_t start = 0;
    // The missing last comma is treated as standing at the end of the text, and start then moves
    // past the end to stop the loop. For "rain,showers" start goes 0, 5, 13, and the length is 12.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        start = comma + 1;
        // Empty parts, as in "rain,,showers" or an empty list, are skipped without an error.
        if (name.empty())
            continue;
        const Variable<Sample> *found = nullptr;
        for (const auto &v : table)
            if (name == v.Name)
                found = &v;
        if (!found) {
            // One unknown name refuses the whole list, and names picked before it are dropped.
            // Names are compared exactly, so a space after a comma also ends up here.
            error = "Data corrupted at path ''. Cannot initialize " + what + " from invalid String value " + name + ".";
            return {};
        }
        picked.push_back(found);
    }
    return picked;
}

Json Envelope(const FakePlace &place, int offset, double elevation)
{
    // Seeding the generation time from the place keeps it from depending on how long the call
    // really took, so answers can be compared.
    const FakeSeed seed(place.Latitude, place.Longitude, "generation");
    // The service snaps coordinates to its grid; two decimals stand in for that.
    return Json{{"latitude", Round(place.Latitude, 2)},
                {"longitude", Round(place.Longitude, 2)},
                {"generationtime_ms", Round(seed.Range(0.02, 0.6), 6)},
                {"utc_offset_seconds", offset},
                {"timezone", FakeCalendar::ZoneName(offset)},
                {"timezone_abbreviation", FakeCalendar::ZoneAbbreviation(offset)},
                {"elevation", elevation}};
}

// "timezone=auto" gives the place's own zone; without it the service answers in GMT.
int OffsetFor(const FakeQuery &query, const FakePlace &place)
{
    const auto zone = QueryValue(query, "timezone");
    // The offset also decides which local day counts as today in the endpoints, not only how times
    // are printed.
    return zone && *zone == "auto" ? place.UtcOffsetSeconds : 0;
}

template<typename Sample>
Json Units(const std::vector<const Variable<Sample> *> &variables, bool withInterval)
{
    // Only current blocks carry an "interval" field, so only they need a unit for it. The unit
    // keys follow the same order as the picked variables.
    Json units{{"time", "iso8601"}};
    if (withInterval)
        units["interval"] = "seconds";
    for (const auto *v : variables)
        units[v->Name] = v->Unit;
    return units;
}

// Hourly and daily blocks over a range of local days.
struct Blocks {
    // An empty list means that block was not asked for, and AddSeries then leaves it out of the
    // answer. The pointers refer to the static tables, so copying this struct is cheap and owns
    // nothing.
    std::vector<const Variable<FakeHour> *> Hourly;
    std::vector<const Variable<DatedDay> *> Daily;
};

void AddSeries(Json &answer, const Blocks &blocks, const FakeWeather &weather, sys_days first, int dayCount)
{
    if (!blocks.Hourly.empty()) {
        Json hourly{{"time", Json::array()}};
        // Creating the arrays before the loop fixes the key order and means a range of zero days
        // still yields each requested key, with an empty array.
        for (const auto *v : blocks.Hourly)
            hourly[v->Name] = Json::array();
        for (int d = 0; d < dayCount; ++d)
            for (int hour = 0; hour < 24; ++hour) {
                const sys_days day = first + days(d);
                // One sample per hour serves all requested variables, so the values at one index
                // belong together. Seven days give 168 time entries.
                const FakeHour sample = weather.Hour(day, hour);
                hourly["time"].push_back(FakeCalendar::FormatMinuteOfDay(day, hour * 60));
                for (const auto *v : blocks.Hourly)
                    hourly[v->Name].push_back(v->Value(sample));
            }
        answer["hourly_units"] = Units(blocks.Hourly, false);
        // The block is moved, so it must not be used after this line.
        answer["hourly"] = std::move(hourly);
    }
    if (!blocks.Daily.empty()) {
        Json daily{{"time", Json::array()}};
        for (const auto *v : blocks.Daily)
            daily[v->Name] = Json::array();
        for (int d = 0; d < dayCount; ++d) {
            // The date is stored next to the sample so that the time column and the sunrise and
            // sunset texts name the same day.
            const DatedDay sample{first + days(d), weather.Day(first + days(d))};
            daily["time"].push_back(FakeCalendar::FormatDate(sample.Date));
            for (const auto *v : blocks.Daily)
                daily[v->Name].push_back(v->Value(sample));
        }
        answer["daily_units"] = Units(blocks.Daily, false);
        answer["daily"] = std::move(daily);
    }
}

std::optional<Blocks> PickBlocks(const FakeQuery &query, std::string &error)
{
    Blocks blocks;
    if (const auto hourly = QueryValue(query, "hourly"))
        blocks.Hourly = Pick(HourlyVariables(), *hourly, "ForecastVariableHourly", error);
    // The error may already be set, by the hourly list or by the caller's own list. Skipping the
    // daily list then keeps that reason from being overwritten.
    if (error.empty())
        if (const auto daily = QueryValue(query, "daily"))
            blocks.Daily = Pick(DailyVariables(), *daily, "ForecastVariableDaily", error);
    // No blocks are returned exactly when the error text is set, so callers may test either one.
    if (!error.empty())
        return std::nullopt;
    return blocks;
}

} // namespace

FakeAnswer FakeOpenMeteo::Forecast(const FakeQuery &query, sys_seconds nowUtc)
{
    std::string error;
    const auto place = FakePlace::FromQuery(query, "latitude", "longitude", error);
    if (!place)
        return Error(error);
    std::vector<const Variable<FakeHour> *> current;
    if (const auto list = QueryValue(query, "current"))
        current = Pick(HourlyVariables(), *list, "ForecastVariableCurrent", error);
    const auto blocks = PickBlocks(query, error);
    // This one check covers the current list and the blocks alike. Past it blocks holds a value,
    // which the AddSeries call at the end relies on.
    if (!error.empty())
        return Error(error);
    int dayCount = 7;
    if (const auto text = QueryValue(query, "forecast_days")) {
        const auto value = FakePlace::ParseNumber(*text);
        // Comparing with floor refuses fractions such as 3.5, and the range is checked before the
        // cast to int. Zero is accepted and leaves the series empty.
        if (!value || *value != std::floor(*value) || *value < 0 || *value > 16)
            return Error("Forecast days is invalid. Allowed range 0 to 16.");
        dayCount = static_cast<int>(*value);
    }

    const int offset = OffsetFor(query, *place);
    const FakeWeather weather(place->Latitude, place->Longitude, offset);
    Json answer = Envelope(*place, offset, weather.Elevation());
    const sys_seconds local = FakeCalendar::ToLocal(nowUtc, offset);
    // The day is cut from the shifted time, so it is the place's date, which can differ from the
    // UTC date.
    const sys_days today = floor<days>(local);
    if (!current.empty()) {
        // The current block stands for the running quarter hour.
        const int minute = static_cast<int>(duration_cast<minutes>(local - today).count());
        // Values are taken for the whole hour, so they stay the same through its four quarters and
        // only the printed time moves on.
        const FakeHour sample = weather.Hour(today, minute / 60);
        // Integer division drops to the start of the quarter: 14:37 is minute 877, which gives 870
        // and prints as 14:30. The interval is the same quarter hour in seconds.
        Json block{{"time", FakeCalendar::FormatMinuteOfDay(today, minute / 15 * 15)}, {"interval", 900}};
        for (const auto *v : current)
            block[v->Name] = v->Value(sample);
        answer["current_units"] = Units(current, true);
        answer["current"] = std::move(block);
    }
    AddSeries(answer, *blocks, weather, today, dayCount);
    return {200, answer.dump()};
}

FakeAnswer FakeOpenMeteo::Archive(const FakeQuery &query, sys_seconds nowUtc)
{
    std::string error;
    const auto place = FakePlace::FromQuery(query, "latitude", "longitude", error);
    if (!place)
        return Error(error);
    const auto blocks = PickBlocks(query, error);
    if (!blocks)
        return Error(error);
    const auto startText = QueryValue(query, "start_date");
    const auto endText = QueryValue(query, "end_date");
    if (!startText || !endText)
        return Error("Parameter 'start_date' and 'end_date' are required.");
    // Both dates must parse before they are compared, since the checks below dereference them.
    const auto start = FakeCalendar::ParseDate(*startText);
    const auto end = FakeCalendar::ParseDate(*endText);
    if (!start || !end)
        return Error("Invalid date format. Make sure to use 'YYYY-MM-DD'.");
    const int offset = OffsetFor(query, *place);
    // The limit is set by the place's own date, so the offset has to be known before the range can
    // be checked.
    const sys_days today = floor<days>(FakeCalendar::ToLocal(nowUtc, offset));
    if (*end < *start)
        return Error("End-date must be larger or equals than start-date.");
    // One day of slack: a caller on another clock may already count our today as yesterday.
    if (*end > today + days(1) || (*end - *start).count() > 366)
        return Error("Parameter 'start_date' or 'end_date' is out of allowed range.");

    const FakeWeather weather(place->Latitude, place->Longitude, offset);
    Json answer = Envelope(*place, offset, weather.Elevation());
    // Both ends are included, hence the added one: 1 to 3 March is a difference of 2 and gives
    // three days, and equal dates give one.
    AddSeries(answer, *blocks, weather, *start, static_cast<int>((*end - *start).count()) + 1);
    return {200, answer.dump()};
}

FakeAnswer FakeOpenMeteo::AirQuality(const FakeQuery &query, sys_seconds nowUtc)
{
    std::string error;
    const auto place = FakePlace::FromQuery(query, "latitude", "longitude", error);
    if (!place)
        return Error(error);
    std::vector<const Variable<FakeAir> *> current;
    if (const auto list = QueryValue(query, "current"))
        current = Pick(AirVariables(), *list, "AirQualityVariableCurrent", error);
    // Names are checked before any sample is made, so a bad name yields only the error and no
    // partial answer.
    if (!error.empty())
        return Error(error);

    const int offset = OffsetFor(query, *place);
    const FakeWeather weather(place->Latitude, place->Longitude, offset);
    Json answer = Envelope(*place, offset, weather.Elevation());
    // Without a current list the answer is the envelope alone.
    if (!current.empty()) {
        const sys_seconds local = FakeCalendar::ToLocal(nowUtc, offset);
        const sys_days today = floor<days>(local);
        const int hour = static_cast<int>(duration_cast<hours>(local - today).count());
        // The same day and hour go to the air and the weather sample, so the UV values belong to
        // the hour printed in the block.
        const FakeAir sample = AirAt(*place, today, hour, weather.Hour(today, hour));
        // Air data is hourly, so the time is cut to the full hour and the interval is 3600
        // seconds, unlike the quarter hours of Forecast.
        Json block{{"time", FakeCalendar::FormatMinuteOfDay(today, hour * 60)}, {"interval", 3600}};
        for (const auto *v : current)
            block[v->Name] = v->Value(sample);
        answer["current_units"] = Units(current, true);
        answer["current"] = std::move(block);
    }
    return {200, answer.dump()};
}

} // namespace Corvanel::Tools
