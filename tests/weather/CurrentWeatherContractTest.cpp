// SPDX-License-Identifier: MIT
#include "OpenMeteoTestSupport.h"

#include "weather/Models/Services/WmoHelper.h"

#include <QSet>

using namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather;
using Corvanel::Weather::Models::Services::WmoHelper;
using namespace OpenMeteoTestSupport;

namespace {

// Pins down how the JSON of a current weather answer is read. Two helpers wrap bare members into a
// current block or a units block, so a test can show the effect of a single member, a repeated one
// or a change of order. The two blocks behave differently: the weather code also sets a
// description while the block is being read, so member order matters there, whereas the units are
// values compared as a whole. Answers with a wrong kind of value must be refused entirely.
const std::string RegularCurrent = R"({
  "latitude": 39.43, "longitude": -77.80, "generationtime_ms": 0.02, "utc_offset_seconds": -18000,
  "timezone": "America/New_York", "timezone_abbreviation": "EST", "elevation": 160.0,
  "current_units": {"time": "iso8601", "interval": "seconds", "temperature_2m": "°C",
    "relative_humidity_2m": "%", "apparent_temperature": "°C", "precipitation": "mm", "rain": "mm",
    "showers": "mm", "snowfall": "cm", "weather_code": "wmo code", "cloud_cover": "%",
    "pressure_msl": "hPa", "surface_pressure": "hPa", "wind_speed_10m": "km/h",
    "wind_direction_10m": "°", "wind_gusts_10m": "km/h", "is_day": ""},
  "current": {"time": "2026-12-21T14:45", "interval": 900, "temperature_2m": 4.2,
    "relative_humidity_2m": 71, "apparent_temperature": 0.9, "precipitation": 0.0, "rain": 0.0,
    "showers": 0.0, "snowfall": 0.0, "weather_code": 3, "cloud_cover": 100, "pressure_msl": 1024.1,
    "surface_pressure": 1004.6, "wind_speed_10m": 11.5, "wind_direction_10m": 270,
    "wind_gusts_10m": 24.8, "is_day": 1}
})";

// Reads the members as the current block of an otherwise empty answer. When no block comes back it
// records a failure and returns an empty model, so the caller never dereferences an empty
// optional.
CurrentWeatherModel ReadCurrent(const std::string &members)
{
    const auto answer = ReadAccepted<CurrentWeatherResponse>(R"({"current": {)" + members + "}}");
    if (!answer.Current) {
        ADD_FAILURE() << "no current block: " << members;
        return {};
    }
    return *answer.Current;
}

// Does the same for the units block. The fallback has to name every constructor argument, one
// empty text per unit.
CurrentWeatherUnits ReadUnits(const std::string &members)
{
    const auto answer = ReadAccepted<CurrentWeatherResponse>(R"({"current_units": {)" + members + "}}");
    if (!answer.CurrentUnits) {
        ADD_FAILURE() << "no units: " << members;
        return CurrentWeatherUnits({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    }
    return *answer.CurrentUnits;
}

} // namespace

TEST(CurrentWeatherContract, ReadsARegularAnswer)
{
    const auto answer = ReadAccepted<CurrentWeatherResponse>(RegularCurrent);
    EXPECT_EQ(answer.UtcOffsetSeconds, -18000);
    EXPECT_EQ(answer.TimezoneAbbreviation, u"EST");
    ASSERT_TRUE(answer.Current);
    const auto &current = *answer.Current;
    EXPECT_EQ(current.Time, u"2026-12-21T14:45");
    EXPECT_EQ(current.Interval, 900);
    EXPECT_EQ(current.Temperature, 4.2);
    EXPECT_EQ(current.RelativeHumidity, 71.0);
    EXPECT_EQ(current.ApparentTemperature, 0.9);
    EXPECT_EQ(current.Snowfall, 0.0);
    EXPECT_EQ(current.WeatherCode(), 3);
    // This text isn't in the sample; it comes from weather code 3.
    EXPECT_EQ(current.WeatherCodeValue, u"Overcast");
    EXPECT_EQ(current.CloudCover, 100.0);
    EXPECT_EQ(current.PressureMsl, 1024.1);
    EXPECT_EQ(current.SurfacePressure, 1004.6);
    EXPECT_EQ(current.WindSpeed, 11.5);
    EXPECT_EQ(current.WindDirection, 270);
    EXPECT_EQ(current.WindGust, 24.8);
    EXPECT_EQ(current.IsDay, 1);

    ASSERT_TRUE(answer.CurrentUnits); // its "is_day" has no member and is skipped
    const auto &units = *answer.CurrentUnits;
    EXPECT_EQ(units.Time(), u"iso8601");
    EXPECT_EQ(units.Interval(), u"seconds");
    EXPECT_EQ(units.Snowfall(), u"cm");
    EXPECT_EQ(units.WeatherCode(), u"wmo code");
    EXPECT_EQ(units.WindDirection(), u"°");
    EXPECT_EQ(units.WindGust(), u"km/h");
}

// Shows that code and description are set as members arrive. A description after the code replaces
// the derived one, while a code after the description overwrites it with its own. A later null
// clears the code but leaves the description of code 1 standing. Code 15 has no description of its
// own and gives Unknown.
TEST(CurrentWeatherContract, WeatherCodeDescription)
{
    const QString code1 = WmoHelper::GetWeatherCodeDescription(1);
    const struct {
        const char *members;
        std::optional<int> code;
        QString value; // null: no description
    } cases[] = {
        {R"("weather_code": 3)", 3, WmoHelper::GetWeatherCodeDescription(3)},
        {R"("weather_code": 15)", 15, QStringLiteral("Unknown")},
        {R"("weather_code": null)", std::nullopt, QString()},
        {R"("rain": 0)", std::nullopt, QString()},
        {R"("weather_code": 1, "WeatherCodeValue": "x")", 1, QStringLiteral("x")},
        {R"("weathercodevalue": "x", "weather_code": 1)", 1, code1},
        {R"("weather_code": 1, "weather_code": null)", std::nullopt, code1},
    };
    for (const auto &c : cases) {
        const auto current = ReadCurrent(c.members);
        EXPECT_EQ(current.WeatherCode(), c.code) << c.members;
        EXPECT_EQ(current.WeatherCodeValue, c.value) << c.members;
        // QString treats null and empty as equal, so the comparison above can't tell a missing
        // description from an empty one.
        EXPECT_EQ(current.WeatherCodeValue.isNull(), c.value.isNull()) << c.members;
    }
}

TEST(CurrentWeatherContract, PlainAndOptionalNumbers)
{
    // Interval is a plain number, so it reads as 0 when missing; the optional members below can
    // tell null from 0.
    EXPECT_EQ(ReadCurrent(R"("rain": 0)").Interval, 0);
    EXPECT_EQ(ReadCurrent(R"("wind_direction_10m": 270)").WindDirection, 270);
    EXPECT_EQ(ReadCurrent(R"("wind_direction_10m": null)").WindDirection, std::nullopt);
    EXPECT_EQ(ReadCurrent(R"("is_day": 0)").IsDay, 0);
    EXPECT_EQ(ReadCurrent(R"("is_day": null)").IsDay, std::nullopt);
    EXPECT_EQ(ReadCurrent(R"("temperature_2m": 12)").Temperature, 12.0);
    EXPECT_EQ(ReadCurrent(R"("temperature_2m": 12.5)").Temperature, 12.5);
    EXPECT_TRUE(ReadCurrent(R"("time": null)").Time.isNull());
    EXPECT_EQ(ReadCurrent(R"("TEMPERATURE_2M": 1.5)").Temperature, 1.5);

    // The block's own name matches regardless of letter case too.
    const auto capital = ReadAccepted<CurrentWeatherResponse>(R"({"Current": {"Is_Day": 1}})");
    ASSERT_TRUE(capital.Current);
    EXPECT_EQ(capital.Current->IsDay, 1);
    // A null block is accepted and counts as absent.
    EXPECT_FALSE(ReadAccepted<CurrentWeatherResponse>(R"({"current": null, "current_units": null})").Current);

    // Integer members refuse 3.0 and 2.7e2 although both are whole numbers, and 4294967296 because
    // it doesn't fit 32 bits. Neither true for a number nor a number in quotes is converted. The
    // last entry has a good current block, yet the null offset beside it is enough to refuse the
    // answer.
    ExpectRejected<CurrentWeatherResponse>({
        R"({"current": {"interval": null}})",
        R"({"current": {"interval": 900.5}})",
        R"({"current": {"weather_code": 3.0}})",
        R"({"current": {"wind_direction_10m": 270.5}})",
        R"({"current": {"wind_direction_10m": 2.7e2}})",
        R"({"current": {"is_day": 1.5}})",
        R"({"current": {"is_day": true}})",
        R"({"current": {"weather_code": 4294967296}})",
        R"({"current": {"temperature_2m": "12.5"}})",
        R"({"current": {"temperature_2m": [12.5]}})",
        R"({"current": {"time": 5}})",
        R"({"current": {"WeatherCodeValue": 1}})",
        R"({"current_units": {"time": 1}})",
        R"({"current": []})",
        R"({"current_units": "x"})",
        R"({"current": {"rain": 0}, "utc_offset_seconds": null})",
    });
}

TEST(CurrentWeatherContract, UnitsAreCreatedInOneStepWithValueEquality)
{
    const auto empty = ReadUnits("");
    EXPECT_TRUE(empty.Time().isNull());
    EXPECT_TRUE(empty.WindGust().isNull());
    // Members the units don't know are skipped, is_day among them, so this block equals an empty
    // one.
    EXPECT_EQ(empty, ReadUnits(R"("unknown": "x", "is_day": "")"));

    // When a member is repeated the last one counts, so rain ends as inch.
    const auto withoutTime = ReadUnits(R"("interval": "seconds", "rain": "mm", "rain": "inch")");
    EXPECT_TRUE(withoutTime.Time().isNull());
    EXPECT_EQ(withoutTime.Interval(), u"seconds");
    EXPECT_EQ(withoutTime.Rain(), u"inch");

    // Letter case is ignored in member names but counts in their values.
    const auto lower = ReadUnits(R"("rain": "mm")");
    EXPECT_EQ(lower, ReadUnits(R"("RAIN": "mm")"));
    EXPECT_NE(lower, ReadUnits(R"("rain": "MM")"));     // ordinal, case-sensitive
    // QString's own comparison would call these two equal, so equality of units has to look at
    // null separately.
    EXPECT_NE(empty, ReadUnits(R"("time": "")"));       // null differs from empty
    // Equal units must give equal hashes, or a QSet or QHash could hold the same units twice.
    EXPECT_EQ(qHash(lower), qHash(ReadUnits(R"("Rain": "mm")")));

    // A copy carries the same texts and so equals its source.
    const CurrentWeatherUnits copy = lower;
    EXPECT_EQ(copy, lower);
    EXPECT_TRUE(copy.ToString().contains(u"Rain = mm"));
}
