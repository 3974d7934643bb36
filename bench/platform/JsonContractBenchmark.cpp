// SPDX-License-Identifier: MIT
// Reading a 14-day hourly forecast answer through the contract reader, side by side with
// nlohmann's DOM parse of the same bytes. Prints throughput; asserts nothing.
#include "platform/Json/JsonContract.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QString>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Corvanel::Platform;
using Series = std::optional<std::vector<std::optional<double>>>;

// Parallel arrays with one entry per hour, so index i means the same hour in each of them. In a
// Series the outer optional covers the whole array and the inner ones cover single null entries,
// which the generated body does contain.
struct Hourly
{
    std::vector<QString> Time;
    std::optional<std::vector<std::optional<int>>> WeatherCodes;
    std::optional<std::vector<QString>> WeatherCodeValues;
    Series Temperature2m, RelativeHumidity2m, DewPoint2m, ApparentTemperature, PrecipitationProbability,
        Precipitation, Rain, Showers, Snowfall, SnowDepth, PressureMsl, SurfacePressure, CloudCover, Visibility,
        WindSpeed10m, WindDirection10m, WindGusts10m, UVIndex;
    std::optional<std::vector<std::optional<int>>> IsDay;

    // Called through the JsonSetter entry below instead of storing the array directly, because the
    // codes also yield a second array of texts. That array keeps the length and order of the
    // codes: 61, 1, 2, 3, 0 give Unknown and then four times Clear, and a null entry gives
    // Unknown.
    void SetWeatherCodes(std::optional<std::vector<std::optional<int>>> codes)
    {
        WeatherCodes = std::move(codes);
        // Without codes there is nothing to derive from, and WeatherCodeValues stays as it was.
        if (!WeatherCodes)
            return;
        WeatherCodeValues.emplace();
        WeatherCodeValues->reserve(WeatherCodes->size());
        for (const auto& code : *WeatherCodes)
            WeatherCodeValues->push_back(code && *code < 4 ? QStringLiteral("Clear") : QStringLiteral("Unknown"));
    }

    // Ties each JSON key to a member at compile time. The keys must match the ones
    // MakeForecastBody() writes, or the benchmark would measure a reader that finds less to store.
    // WeatherCodeValues has a key of its own, which the generated body leaves out, so here its
    // values come from the setter.
    static constexpr auto JsonMembers()
    {
        return std::tuple{JsonField<&Hourly::Time>("time"),
                          JsonSetter<&Hourly::SetWeatherCodes>("weather_code"),
                          JsonField<&Hourly::WeatherCodeValues>("WeatherCodeValues"),
                          JsonField<&Hourly::Temperature2m>("temperature_2m"),
                          JsonField<&Hourly::RelativeHumidity2m>("relative_humidity_2m"),
                          JsonField<&Hourly::DewPoint2m>("dew_point_2m"),
                          JsonField<&Hourly::ApparentTemperature>("apparent_temperature"),
                          JsonField<&Hourly::PrecipitationProbability>("precipitation_probability"),
                          JsonField<&Hourly::Precipitation>("precipitation"),
                          JsonField<&Hourly::Rain>("rain"),
                          JsonField<&Hourly::Showers>("showers"),
                          JsonField<&Hourly::Snowfall>("snowfall"),
                          JsonField<&Hourly::SnowDepth>("snow_depth"),
                          JsonField<&Hourly::PressureMsl>("pressure_msl"),
                          JsonField<&Hourly::SurfacePressure>("surface_pressure"),
                          JsonField<&Hourly::CloudCover>("cloud_cover"),
                          JsonField<&Hourly::Visibility>("visibility"),
                          JsonField<&Hourly::WindSpeed10m>("wind_speed_10m"),
                          JsonField<&Hourly::WindDirection10m>("wind_direction_10m"),
                          JsonField<&Hourly::WindGusts10m>("wind_gusts_10m"),
                          JsonField<&Hourly::UVIndex>("uv_index"),
                          JsonField<&Hourly::IsDay>("is_day")};
    }
};

// One entry per day, again aligned by index; the generated body fills 14 of them. Sunrise and
// sunset stay text and are not parsed into times.
struct Daily
{
    std::vector<QString> Time;
    Series TemperatureMax, TemperatureMin;
    std::optional<std::vector<QString>> Sunrise, Sunset;

    static constexpr auto JsonMembers()
    {
        return std::tuple{JsonField<&Daily::Time>("time"), JsonField<&Daily::TemperatureMax>("temperature_2m_max"),
                          JsonField<&Daily::TemperatureMin>("temperature_2m_min"),
                          JsonField<&Daily::Sunrise>("sunrise"), JsonField<&Daily::Sunset>("sunset")};
    }
};

// The root of the answer and the type both contract benchmarks read into. The body also holds
// "hourly_units", "minutely_15" and "daily_units", which have no member here, so the reader has to
// get past them as well.
struct Forecast
{
    double Latitude = 0, Longitude = 0, GenerationTimeMs = 0, Elevation = 0;
    int UtcOffsetSeconds = 0;
    QString Timezone, TimezoneAbbreviation;
    std::optional<Hourly> HourlyBlock;
    std::optional<Daily> DailyBlock;

    static constexpr auto JsonMembers()
    {
        return std::tuple{JsonField<&Forecast::Latitude>("latitude"),
                          JsonField<&Forecast::Longitude>("longitude"),
                          JsonField<&Forecast::GenerationTimeMs>("generationtime_ms"),
                          JsonField<&Forecast::UtcOffsetSeconds>("utc_offset_seconds"),
                          JsonField<&Forecast::Timezone>("timezone"),
                          JsonField<&Forecast::TimezoneAbbreviation>("timezone_abbreviation"),
                          JsonField<&Forecast::Elevation>("elevation"),
                          JsonField<&Forecast::HourlyBlock>("hourly"),
                          JsonField<&Forecast::DailyBlock>("daily")};
    }
};

// 14 days of hours (and of quarter hours) in the service's layout, pretty-printed the way it answers with indentation;
// values carry full double precision as derived fields do.
std::string MakeForecastBody()
{
    // 336 hours. The last one, h = 335, gives day 1 + 13 = 14 and hour 23, so "2026-12-14T23:00".
    constexpr int Hours = 14 * 24;
    // ordered_json keeps the keys in the order they are inserted, where plain json would sort them
    // by name.
    nlohmann::ordered_json hourly;
    std::vector<std::string> times;
    for (int h = 0; h < Hours; ++h) {
        char text[32];
        std::snprintf(text, sizeof text, "2026-12-%02dT%02d:00", 1 + h / 24, h % 24);
        times.emplace_back(text);
    }
    hourly["time"] = times;
    const char* series[] = {"temperature_2m", "relative_humidity_2m", "dew_point_2m", "apparent_temperature",
                            "precipitation_probability", "precipitation", "rain", "showers", "snowfall",
                            "snow_depth", "pressure_msl", "surface_pressure", "cloud_cover", "visibility",
                            "wind_speed_10m", "wind_direction_10m", "wind_gusts_10m", "uv_index"};
    // Shifts the wave and the nulls from one series to the next. Nothing here is random, so each
    // run of the program measures the same body.
    int seed = 1;
    for (const char* name : series) {
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (int h = 0; h < Hours; ++h) {
            // Puts exactly three nulls into each series: for seed 1 they fall on hours 96, 193 and
            // 290, for seed 18 on 79, 176 and 273.
            if ((h + seed) % 97 == 0)
                values.push_back(nullptr);
            else
                values.push_back(std::sin(h * 0.1 + seed) * 20.0 + seed + h / 7.0);
        }
        hourly[name] = values;
        ++seed;
    }
    nlohmann::ordered_json codes = nlohmann::ordered_json::array(), isDay = nlohmann::ordered_json::array();
    for (int h = 0; h < Hours; ++h) {
        // The first six codes are 61, 1, 2, 3, 0, 61, so both outcomes of SetWeatherCodes() occur.
        codes.push_back(h % 5 == 0 ? 61 : h % 4);
        // Daytime covers the hours 8 to 16, nine a day.
        isDay.push_back(h % 24 >= 8 && h % 24 < 17 ? 1 : 0);
    }
    hourly["weather_code"] = codes;
    hourly["is_day"] = isDay;

    nlohmann::ordered_json daily;
    std::vector<std::string> days, sunrise, sunset;
    std::vector<double> tmax, tmin;
    for (int d = 0; d < 14; ++d) {
        char text[32];
        std::snprintf(text, sizeof text, "2026-12-%02d", d + 1);
        days.emplace_back(text);
        sunrise.emplace_back(std::string(text) + "T08:12");
        sunset.emplace_back(std::string(text) + "T15:54");
        // Thirds here and sevenths below mostly have no short decimal form, so these numbers print
        // with many digits. The highs climb from 5.0 to about 9.33.
        tmax.push_back(5.0 + d / 3.0);
        tmin.push_back(-2.0 - d / 7.0);
    }
    daily["time"] = days;
    daily["temperature_2m_max"] = tmax;
    daily["temperature_2m_min"] = tmin;
    daily["sunrise"] = sunrise;
    daily["sunset"] = sunset;

    // A block the contract does not know, as the service adds when asked for it: skipped whole.
    nlohmann::ordered_json minutely;
    std::vector<std::string> quarters;
    // 1344 quarter hours. For q = 1343 the day is 1 + 13 = 14, the hour 335 % 24 = 23 and the
    // minute 3 * 15 = 45.
    for (int q = 0; q < Hours * 4; ++q) {
        char text[32];
        std::snprintf(text, sizeof text, "2026-12-%02dT%02d:%02d", 1 + q / 96, q / 4 % 24, q % 4 * 15);
        quarters.emplace_back(text);
    }
    minutely["time"] = quarters;
    for (const char* name : {"temperature_2m", "precipitation", "wind_speed_10m"}) {
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (int q = 0; q < Hours * 4; ++q)
            values.push_back(std::cos(q * 0.05 + seed++) * 10.0);
        minutely[name] = values;
    }

    nlohmann::ordered_json root;
    root["latitude"] = 52.52;
    root["longitude"] = 13.419998;
    root["generationtime_ms"] = 0.1819133758544922;
    root["utc_offset_seconds"] = 3600;
    root["timezone"] = "Europe/Berlin";
    root["timezone_abbreviation"] = "CET";
    root["elevation"] = 38.0;
    // nlohmann reads a list of pairs that each start with a string as an object, not as an array
    // of arrays.
    root["hourly_units"] = {{"time", "iso8601"}, {"temperature_2m", "°C"}};
    root["hourly"] = hourly;
    root["minutely_15"] = minutely;
    root["daily_units"] = {{"time", "iso8601"}};
    root["daily"] = daily;
    // The indent of 2 puts each array element on its own line, so whitespace makes up a good part
    // of the bytes to read.
    return root.dump(2);
}

// Built on the first call and kept until the program ends. The benchmarks call it ahead of their
// loops, so building is not timed, and all of them read the same bytes.
const std::string& Body()
{
    static const std::string body = MakeForecastBody();
    return body;
}

// Reads from one contiguous buffer. The result lives inside the loop body, so freeing it is part
// of the measured time.
void ContractReader(benchmark::State& state)
{
    const std::string& body = Body();
    for (auto _ : state) {
        auto forecast = ReadJsonContract<Forecast>(std::string_view(body));
        // Keeps the compiler from dropping the read because its result is unused.
        benchmark::DoNotOptimize(forecast);
    }
    // Total bytes over all iterations, from which the library works out the throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
    state.SetLabel(std::to_string(body.size() / 1024) + " KiB body");
}

// The same read, with the body handed over in pieces that the reader asks for; set against
// ContractReader, it shows what the chunked path costs.
void ContractReaderStreamed(benchmark::State& state)
{
    const std::string& body = Body();
    for (auto _ : state) {
        // Back to the start for each iteration; otherwise the second one would find the body used
        // up.
        std::size_t position = 0;
        const JsonChunkSource source = [&](char* buffer, std::size_t capacity) {
            // Never more than what is left. A body of 10000 bytes read with a capacity of 4096
            // comes as 4096, 4096 and 1808, and then 0 for each further call.
            const std::size_t n = std::min(capacity, body.size() - position);
            std::copy_n(body.data() + position, n, buffer);
            position += n;
            return n;
        };
        auto forecast = ReadJsonContract<Forecast>(source);
        benchmark::DoNotOptimize(forecast);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}

// The yardstick: builds a tree of the whole document, including the blocks the contract has no
// member for, and does not convert it into structs. The string is parsed in place, as in
// ContractReader.
void NlohmannDom(benchmark::State& state)
{
    const std::string& body = Body();
    for (auto _ : state) {
        auto document = nlohmann::json::parse(body);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}

} // namespace

// The unit changes only how times are printed, not how long the benchmark runs.
BENCHMARK(ContractReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContractReaderStreamed)->Unit(benchmark::kMicrosecond);
BENCHMARK(NlohmannDom)->Unit(benchmark::kMicrosecond);
// Defines main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
