// SPDX-License-Identifier: MIT
#include "OpenMeteoTestSupport.h"

#include "weather/Models/Services/WmoHelper.h"

#include <algorithm>

using namespace Corvanel::Weather::Models::Services::OpenMeteo;
using Corvanel::Weather::Models::Services::WmoHelper;
using HourlyWeather::HourlyWeatherResponse;
using DailyWeather::DailyWeatherResponse;
using namespace OpenMeteoTestSupport;

namespace {

using Doubles = std::vector<std::optional<double>>;
using Ints = std::vector<std::optional<int>>;

// A forecast hourly answer for two hours, every series asked for.
const std::string ForecastHourly = R"({
  "latitude": 52.52, "longitude": 13.419998, "generationtime_ms": 0.0350475,
  "utc_offset_seconds": 3600, "timezone": "Europe/Berlin", "timezone_abbreviation": "GMT+1",
  "elevation": 38.0,
  "hourly_units": {"time": "iso8601", "temperature_2m": "°C", "relative_humidity_2m": "%",
                   "apparent_temperature": "°C", "weather_code": "wmo code", "visibility": "m",
                   "cloud_cover": "%", "surface_pressure": "hPa"},
  "hourly": {
    "time": ["2026-12-21T00:00", "2026-12-21T01:00"],
    "temperature_2m": [1.5, null], "relative_humidity_2m": [86, 87], "dew_point_2m": [-0.7, -0.8],
    "apparent_temperature": [-2.1, -2.4], "precipitation_probability": [0, 5],
    "precipitation": [0.0, 0.1], "rain": [0.0, 0.1], "showers": [0.0, 0.0], "snowfall": [0.0, 0.0],
    "snow_depth": [0.0, 0.0], "weather_code": [3, 61], "pressure_msl": [1021.4, 1021.0],
    "surface_pressure": [1016.8, 1016.4], "cloud_cover": [100, 98], "visibility": [24140.0, 22000.0],
    "wind_speed_10m": [9.4, 10.1], "wind_direction_10m": [238, 241], "wind_gusts_10m": [20.2, 21.6],
    "uv_index": [0.0, 0.0], "is_day": [0, 0]
  }
})";

// Puts the members after a one-hour time series. The comma before them is fixed, so the members
// must not be empty: a trailing comma is rejected by the reader.
std::string HourlyBlock(const std::string &members)
{
    return R"({"hourly": {"time": ["2026-12-21T00:00"], )" + members + "}}";
}

} // namespace

// Checks the top-level values, a sample of the units and a sample of the series. The answer holds
// whole numbers, fractions, a null entry and non-ASCII text.
TEST(HourlyWeatherContract, ReadsARegularForecastAnswer)
{
    const auto answer = ReadAccepted<HourlyWeatherResponse>(ForecastHourly);
    EXPECT_DOUBLE_EQ(answer.Latitude, 52.52);
    EXPECT_DOUBLE_EQ(answer.Longitude, 13.419998);
    EXPECT_DOUBLE_EQ(answer.GenerationTimeMs, 0.0350475);
    EXPECT_EQ(answer.UtcOffsetSeconds, 3600);
    EXPECT_EQ(answer.Timezone, u"Europe/Berlin");
    EXPECT_EQ(answer.TimezoneAbbreviation, u"GMT+1");
    EXPECT_DOUBLE_EQ(answer.Elevation, 38.0);

    ASSERT_TRUE(answer.HourlyUnits);
    EXPECT_EQ(answer.HourlyUnits->Temperature2m, u"°C");
    EXPECT_EQ(answer.HourlyUnits->WeatherCode, u"wmo code");
    EXPECT_EQ(answer.HourlyUnits->SurfacePressure, u"hPa");

    ASSERT_TRUE(answer.Hourly);
    const auto &hourly = *answer.Hourly;
    EXPECT_EQ(hourly.Time, Texts({"2026-12-21T00:00", "2026-12-21T01:00"}));
    // A null in a series stays as an entry without a value. Dropping it would shift later entries
    // against Time, which the records read with the same index.
    EXPECT_EQ(hourly.Temperature2m, (Doubles{1.5, std::nullopt}));
    // Whole numbers are accepted where the series holds doubles. The reverse does not hold: a
    // fraction in a whole-number series is rejected.
    EXPECT_EQ(hourly.RelativeHumidity2m, (Doubles{86, 87}));
    EXPECT_EQ(hourly.Visibility, (Doubles{24140.0, 22000.0}));
    EXPECT_EQ(hourly.WindDirection10m, (Doubles{238, 241}));
    EXPECT_EQ(hourly.UVIndex, (Doubles{0.0, 0.0}));
    EXPECT_EQ(hourly.IsDay, (Ints{0, 0}));
    // Codes are read through an accessor because reading them also fills the descriptions, while
    // the other series are plain members.
    EXPECT_EQ(hourly.WeatherCodes(), (Ints{3, 61}));
    // The body holds no such member. The texts are derived from the codes while reading: 3 gives
    // "Overcast" and 61 gives "Slight rain", one for each code.
    EXPECT_EQ(hourly.WeatherCodeValues, Texts({"Overcast", "Slight rain"}));
}

TEST(HourlyWeatherContract, AbsentAndNullMembers)
{
    // Archive hours: only what was asked for; no units object.
    const auto archive = ReadAccepted<HourlyWeatherResponse>(R"({"hourly": {
        "time": ["2026-12-20T00:00"], "temperature_2m": [0.4], "relative_humidity_2m": [91],
        "pressure_msl": [1019.9]}})");
    EXPECT_FALSE(archive.HourlyUnits);
    ASSERT_TRUE(archive.Hourly);
    EXPECT_EQ(archive.Hourly->PressureMsl, (Doubles{1019.9}));
    // A series that was not asked for has no value at all, which is different from an empty
    // series. The records rely on this to tell "absent" from "too short".
    EXPECT_FALSE(archive.Hourly->DewPoint2m);
    EXPECT_FALSE(archive.Hourly->IsDay);
    EXPECT_FALSE(archive.Hourly->WeatherCodes());
    EXPECT_FALSE(archive.Hourly->WeatherCodeValues);
    // A missing number keeps 0 and a missing text stays null, so an offset of 0 does not prove
    // that the answer contained one.
    EXPECT_EQ(archive.UtcOffsetSeconds, 0);
    EXPECT_TRUE(archive.Timezone.isNull());

    // Time is a plain list and not an optional one, so a missing and a null time both end up
    // empty. Code that indexes it must check the size.
    for (const char *body : {R"({"hourly": {}})", R"({"hourly": {"time": null}})"}) {
        const auto answer = ReadAccepted<HourlyWeatherResponse>(body);
        ASSERT_TRUE(answer.Hourly) << body;
        EXPECT_TRUE(answer.Hourly->Time.empty()) << body;
    }

    // A null text, object or series reads the same as an absent one. A null inside Time keeps its
    // place as a null text, so the size stays 2.
    const auto nulls = ReadAccepted<HourlyWeatherResponse>(
        R"({"timezone": null, "hourly_units": null, "hourly": {"time": ["a", null], "rain": null}})");
    EXPECT_TRUE(nulls.Timezone.isNull());
    EXPECT_FALSE(nulls.HourlyUnits);
    EXPECT_FALSE(nulls.Hourly->Rain);
    ASSERT_EQ(nulls.Hourly->Time.size(), 2u);
    EXPECT_TRUE(nulls.Hourly->Time[1].isNull());

    // A body that is just null is valid JSON but gives no answer object, so callers must check the
    // result before using it.
    EXPECT_FALSE(Read<HourlyWeatherResponse>("null"));
    // The three bytes are the UTF-8 byte order mark. The last escape ends at the n of null,
    // because n is not a hex digit.
    EXPECT_FALSE(Read<HourlyWeatherResponse>("\xEF\xBB\xBFnull")); // signature skipped
}

TEST(HourlyWeatherContract, KeysIgnoreCaseAndUnknownKeysAreSkipped)
{
    // The unknown members hold nested arrays and objects on purpose: they have to be skipped as a
    // whole for the reader to find the next known key. The same holds inside the "Hourly" block.
    const auto answer = ReadAccepted<HourlyWeatherResponse>(R"({
        "current": {"temperature_2m": 3.0, "deep": [[{"x": 1}]]},
        "LATITUDE": 1.25,
        "Hourly_Units": {"relative_humidity_2m": "%", "Time": "iso8601"},
        "Hourly": {"TIME": ["2026-12-21T00:00"], "Temperature_2M": [2.5], "extra": {"a": [1, "b"]}}
    })");
    EXPECT_DOUBLE_EQ(answer.Latitude, 1.25);
    ASSERT_TRUE(answer.HourlyUnits);
    EXPECT_EQ(answer.HourlyUnits->Time, u"iso8601");
    ASSERT_TRUE(answer.Hourly);
    EXPECT_EQ(answer.Hourly->Time, Texts({"2026-12-21T00:00"}));
    EXPECT_EQ(answer.Hourly->Temperature2m, (Doubles{2.5}));
}

// Keys that differ only in case count as the same key, so "Latitude": 2 replaces "latitude": 1. A
// repeated object is not merged with the first one: it starts again from nothing.
TEST(HourlyWeatherContract, RepeatedKeyKeepsTheLaterValue)
{
    const auto answer = ReadAccepted<HourlyWeatherResponse>(
        R"({"latitude": 1, "Latitude": 2, "hourly": {"rain": [1]}, "hourly": {"time": ["t"]}})");
    EXPECT_DOUBLE_EQ(answer.Latitude, 2.0);
    ASSERT_TRUE(answer.Hourly);
    EXPECT_FALSE(answer.Hourly->Rain); // the whole block was replaced
    EXPECT_EQ(answer.Hourly->Time, Texts({"t"}));
}

// The descriptions can be set in two ways, by reading weather_code and by a member of their own
// name, so whichever comes later in the document wins. Changing the order in which members are
// applied would break these cases.
TEST(HourlyWeatherContract, WeatherCodeDescriptionsFollowDocumentOrder)
{
    // Taken from the helper so that the table does not depend on the wording for code 1.
    const QString code1 = WmoHelper::GetWeatherCodeDescription(1);
    const struct {
        const char *members;
        // Both expected columns are optional, so that an empty list and no list stay apart: []
        // gives empty codes and empty texts, while null or a missing member gives neither.
        std::optional<Ints> codes;
        std::optional<std::vector<QString>> values;
    } cases[] = {
        {R"("weather_code": [0, null, 1000])", Ints{0, std::nullopt, 1000},
         Texts({"Clear sky", "Unknown", "Unknown"})},
        {R"("weather_code": [])", Ints{}, std::vector<QString>{}},
        {R"("weather_code": null)", std::nullopt, std::nullopt},
        {R"("rain": [1])", std::nullopt, std::nullopt},
        {R"("weather_code": [1], "WeatherCodeValues": ["mine"])", Ints{1}, Texts({"mine"})},
        {R"("weathercodevalues": ["mine"], "weather_code": [1])", Ints{1}, std::vector<QString>{code1}},
        {R"("weather_code": [1], "weather_code": null)", std::nullopt, std::vector<QString>{code1}},
    };
    // Two rows need care. With "WeatherCodeValues" after the codes the text is "mine"; placed
    // before them, it is overwritten by the description of 1. When a null weather_code follows
    // [1], the codes go but the text already derived stays.
    for (const auto &c : cases) {
        const auto answer = ReadAccepted<HourlyWeatherResponse>(HourlyBlock(c.members));
        ASSERT_TRUE(answer.Hourly) << c.members;
        EXPECT_EQ(answer.Hourly->WeatherCodes(), c.codes) << c.members;
        EXPECT_EQ(answer.Hourly->WeatherCodeValues, c.values) << c.members;
    }
}

// The reader is strict: it does not convert between texts and numbers, round fractions or tolerate
// loose syntax. One bad value makes the whole body fail, and no partly filled answer comes back.
TEST(HourlyWeatherContract, RejectsBodiesThatBreakTheContract)
{
    // Null is refused for the plain numbers, though texts and series accept it. Whole numbers must
    // be written as such: 36e2 and 1.0 fail despite having whole values, and 3000000000 is above
    // the 32-bit limit of 2147483647. The last entries break the syntax itself: a trailing comma,
    // a second value, a comment, a missing brace and bodies without any content.
    ExpectRejected<HourlyWeatherResponse>({
        R"({"elevation": null})",
        R"({"latitude": null})",
        R"({"utc_offset_seconds": 0.5})",
        R"({"utc_offset_seconds": 36e2})",
        R"({"utc_offset_seconds": 3000000000})",
        R"({"latitude": "52.52"})",
        R"({"timezone": 1})",
        HourlyBlock(R"("weather_code": [1.5])"),
        HourlyBlock(R"("is_day": [1.0])"),
        HourlyBlock(R"("temperature_2m": ["1.5"])"),
        HourlyBlock(R"("temperature_2m": 1.5)"),
        HourlyBlock(R"("temperature_2m": {"a": 1})"),
        R"({"hourly": {"time": [1]}})",
        R"({"hourly": {"time": [{}]}})",
        R"({"hourly": []})",
        R"({"hourly": 1})",
        R"({"latitude": 1,})",
        R"({"latitude": 1} {})",
        R"(/* c */ {"latitude": 1})",
        R"({"latitude": 1)",
        "",
        "   ",
    });
}

// Covers the daily contract with a full forecast, a short archive answer and bodies to reject. The
// rules for absent, null and wrongly typed members match those of the hourly contract.
TEST(DailyWeatherContract, ReadsForecastAndArchiveDays)
{
    const auto forecast = ReadAccepted<DailyWeatherResponse>(R"({
      "latitude": 52.52, "utc_offset_seconds": 3600,
      "daily_units": {"time": "iso8601", "weather_code": "wmo code", "temperature_2m_max": "°C",
                      "sunrise": "iso8601", "uv_index_max": ""},
      "daily": {
        "time": ["2026-12-21", "2026-12-22"], "weather_code": [45, 15],
        "temperature_2m_max": [3.1, 2.4], "temperature_2m_min": [-1.0, -2.2],
        "sunrise": ["2026-12-21T08:15", "2026-12-22T08:16"],
        "sunset": ["2026-12-21T15:54", null],
        "daylight_duration": [27953.31, 27950.2], "sunshine_duration": [0.0, 3600.0],
        "rain_sum": [0.0, 0.4], "showers_sum": [0.0, 0.0], "snowfall_sum": [0.0, 0.0],
        "precipitation_sum": [0.0, 0.4], "precipitation_hours": [0.0, 2.0],
        "precipitation_probability_max": [3, 35], "wind_speed_10m_max": [12.2, 14.0],
        "wind_gusts_10m_max": [25.9, 30.2], "uv_index_max": [0.45, 0.5]
      }
    })");
    ASSERT_TRUE(forecast.DailyUnits);
    EXPECT_EQ(forecast.DailyUnits->TemperatureMax, u"°C");
    EXPECT_EQ(forecast.DailyUnits->UVIndexMax, u"");
    // The comparison alone does not separate null from empty, so this check is needed: an empty
    // unit in the answer stays a text, while Sunset, which the units object lacks, is null.
    EXPECT_FALSE(forecast.DailyUnits->UVIndexMax.isNull());
    EXPECT_TRUE(forecast.DailyUnits->Sunset.isNull());
    ASSERT_TRUE(forecast.Daily);
    const auto &daily = *forecast.Daily;
    EXPECT_EQ(daily.Time, Texts({"2026-12-21", "2026-12-22"}));
    // Code 45 is "Fog"; 15 has no description and gives "Unknown", so the list stays as long as
    // the codes.
    EXPECT_EQ(daily.WeatherCodeValues, Texts({"Fog", "Unknown"}));
    EXPECT_EQ(daily.Sunrise, Texts({"2026-12-21T08:15", "2026-12-22T08:16"}));
    ASSERT_TRUE(daily.Sunset);
    // The null sunset of the second day keeps its slot, so index 1 still belongs to 2026-12-22.
    EXPECT_TRUE((*daily.Sunset)[1].isNull());
    EXPECT_EQ(daily.PrecipitationProbabilityMax, (Doubles{3, 35}));
    EXPECT_EQ(daily.WindGustsMax, (Doubles{25.9, 30.2}));
    EXPECT_EQ(daily.UVIndexMax, (Doubles{0.45, 0.5}));

    // Only three series are present. The others must have no value, because an empty list would
    // look like a series that is too short.
    const auto archive = ReadAccepted<DailyWeatherResponse>(R"({"daily": {
        "time": ["2026-12-20"], "weather_code": [3], "temperature_2m_max": [4.0]}})");
    ASSERT_TRUE(archive.Daily);
    EXPECT_FALSE(archive.Daily->PrecipitationProbabilityMax);
    EXPECT_FALSE(archive.Daily->UVIndexMax);
    EXPECT_FALSE(archive.DailyUnits);

    // Text series take only texts or null, number series only numbers or null. A code of 3.5 is
    // refused and not cut to 3, and a unit must be a text.
    ExpectRejected<DailyWeatherResponse>({
        R"({"daily": {"sunrise": [1]}})",
        R"({"daily": {"sunset": [{}]}})",
        R"({"daily": {"weather_code": [3.5]}})",
        R"({"daily": {"rain_sum": ["0.4"]}})",
        R"({"daily_units": {"time": 5}})",
    });
}

// Reads the same answer once in small pieces and once whole, and expects equal results. A reader
// that assumed a complete token in each piece would fail here.
TEST(HourlyWeatherContract, ReadsABodyAsItArrives)
{
    // Seven bytes at a time: keys, numbers and UTF-8 sequences are split across pieces.
    std::size_t offset = 0;
    // Offset is captured by reference and moves on with each call, so the source can be read only
    // once and must not outlive this test.
    const Corvanel::Platform::JsonChunkSource source = [&](char *buffer, std::size_t capacity) {
        // The smallest of the three limits wins: the caller's buffer, seven bytes and what is
        // left. Offset never passes the end, so the subtraction cannot wrap; once all is read, the
        // count is 0, which ends the body.
        const std::size_t count = std::min({capacity, std::size_t{7}, ForecastHourly.size() - offset});
        std::copy_n(ForecastHourly.data() + offset, count, buffer);
        offset += count;
        return count;
    };
    const auto streamed =
        Corvanel::Weather::Services::OpenMeteoJsonContext::Default().Read<HourlyWeatherResponse>(source);
    // The order matters: the optional is tested before its members are reached, and all three must
    // hold before the lines below follow the pointers.
    ASSERT_TRUE(streamed && streamed->Hourly && streamed->HourlyUnits);
    const auto whole = ReadAccepted<HourlyWeatherResponse>(ForecastHourly);
    EXPECT_EQ(streamed->Hourly->Time, whole.Hourly->Time);
    // The gusts stand near the end of the hourly block, so equal values show that the reader kept
    // its place across many pieces.
    EXPECT_EQ(streamed->Hourly->WindGusts10m, whole.Hourly->WindGusts10m);
    EXPECT_EQ(streamed->Hourly->WeatherCodeValues, whole.Hourly->WeatherCodeValues);
    // The degree sign takes two bytes in UTF-8, so it comes out right only if bytes are joined
    // across pieces before they are decoded.
    EXPECT_EQ(streamed->HourlyUnits->Temperature2m, u"°C");
}
