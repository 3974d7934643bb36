// SPDX-License-Identifier: MIT
#include "OpenMeteoTestSupport.h"

#include "weather/Models/Implementation/ForecastMappingException.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QMetaProperty>

using namespace Corvanel::Weather::Models::Implementation;
using namespace Corvanel::Weather::Models::Implementation::WeatherForecast;
using namespace Corvanel::Weather::Models::Services::OpenMeteo;
using namespace OpenMeteoTestSupport;

namespace {

// Wraps the members in an "hourly" object and reads the whole text through the JSON contract, so
// the records under test get a block made by the real reader. Callers pass the raw pointer on, so
// the returned pointer must live as long as that use. A temporary lasts to the end of its full
// expression, which is enough for a constructor call.
std::shared_ptr<HourlyWeather::HourlyWeatherModel> Hourly(const std::string &members)
{
    return ReadAccepted<HourlyWeather::HourlyWeatherResponse>(R"({"hourly": {)" + members + "}}").Hourly;
}

// Does the same for a "daily" object. The members are pasted in unchecked, so they must be valid
// JSON members separated by commas.
std::shared_ptr<DailyWeather::DailyWeatherModel> Daily(const std::string &members)
{
    return ReadAccepted<DailyWeather::DailyWeatherResponse>(R"({"daily": {)" + members + "}}").Daily;
}

// A "current" object holds single values instead of series, which is why the record built from it
// takes no index.
std::shared_ptr<CurrentWeather::CurrentWeatherModel> Current(const std::string &members)
{
    return ReadAccepted<CurrentWeather::CurrentWeatherResponse>(R"({"current": {)" + members + "}}").Current;
}

// The record's own properties in declaration order (the order the day caches write).
QStringList OwnProperties(const QMetaObject &meta)
{
    QStringList names;
    // Starting at propertyOffset() leaves out what the base classes declare, so each expected list
    // names only the properties of the class itself.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    return names;
}

// The day that counts as today in the daily tests: it must match a block dated the 21st and must
// not match one dated the 20th.
const QString Day = QStringLiteral("2026-12-21");

} // namespace

TEST(ForecastRecords, DefaultsWithoutContract)
{
    // With a null block there is no series to index, so 5 is not out of range and the constructor
    // does not throw.
    const HourlyForecastPoint hour(nullptr, 5, true); // the flag applies only with a contract
    EXPECT_FALSE(hour.IsCurrent());
    EXPECT_TRUE(hour.IsDayTime());
    EXPECT_TRUE(hour.DateValue().isNull());
    EXPECT_FALSE(hour.DateObject());
    EXPECT_FALSE(hour.WeatherCode());
    // A QString can be empty without being null, and isEmpty() is true for both. The second check
    // pins the default to empty text, while a block without weather codes gives null.
    EXPECT_TRUE(hour.WeatherCodeValue().isEmpty());
    EXPECT_FALSE(hour.WeatherCodeValue().isNull());
    EXPECT_FALSE(hour.Temperature());

    const DailyForecastPoint day;
    EXPECT_TRUE(day.IsDayTime());
    // Not every text defaults alike: the sunrise is null here, while the weather text of an hour
    // without a contract is empty.
    EXPECT_TRUE(day.Sunrise().isNull());
    const DetailedForecastPoint current;
    EXPECT_TRUE(current.IsDayTime());
    EXPECT_FALSE(current.WindDirection());
}

// Reads entry 1 of every series. The two entries differ in each series, and the values at index 1
// differ from series to series, so taking the wrong index or the wrong neighbour makes a check
// fail.
TEST(ForecastRecords, HourFromAForecastBlock)
{
    const auto block = Hourly(R"("time": ["2026-12-21T00:00", "2026-12-21T01:00"],
        "temperature_2m": [1.5, 2.5], "relative_humidity_2m": [86, 87], "dew_point_2m": [-0.7, -0.8],
        "apparent_temperature": [-2.1, -2.4], "precipitation_probability": [0, 5],
        "precipitation": [0.0, 0.1], "rain": [0.0, 0.2], "showers": [0.0, 0.3], "snowfall": [0.0, 0.4],
        "snow_depth": [0.0, 0.5], "weather_code": [3, 61], "pressure_msl": [1021.4, 1021.0],
        "surface_pressure": [1016.8, 1016.4], "cloud_cover": [100, 98], "visibility": [24140, 22000],
        "wind_speed_10m": [9.4, 10.1], "wind_direction_10m": [238, 241.5], "wind_gusts_10m": [20.2, 21.6],
        "uv_index": [0.0, 0.7], "is_day": [0, 1])");
    ASSERT_TRUE(block);
    // For an hour the caller decides whether it is current: the third argument comes back as
    // IsCurrent() once there is a contract. A day works this out from a date text instead.
    const HourlyForecastPoint hour(block.get(), 1, true);
    EXPECT_EQ(hour.DateValue(), u"2026-12-21T01:00");
    ASSERT_TRUE(hour.DateObject());
    EXPECT_EQ(hour.DateObject()->date(), QDate(2026, 12, 21));
    EXPECT_EQ(hour.DateObject()->time(), QTime(1, 0));
    EXPECT_EQ(hour.WeatherCode(), 61);
    // The text is not in the members above. It follows from the code: 61 at index 1 becomes
    // "Slight rain".
    EXPECT_EQ(hour.WeatherCodeValue(), u"Slight rain");
    EXPECT_EQ(hour.Temperature(), 2.5);
    EXPECT_EQ(hour.RelativeHumidity(), 87.0);
    EXPECT_EQ(hour.DewPoint(), -0.8);
    EXPECT_EQ(hour.ApparentTemperature(), -2.4);
    EXPECT_EQ(hour.PrecipitationProbability(), 5.0);
    EXPECT_EQ(hour.Precipitation(), 0.1);
    EXPECT_EQ(hour.Rain(), 0.2);
    EXPECT_EQ(hour.Showers(), 0.3);
    EXPECT_EQ(hour.Snowfall(), 0.4);
    EXPECT_EQ(hour.SnowDepth(), 0.5);
    EXPECT_EQ(hour.PressureMsl(), 1021.0);
    EXPECT_EQ(hour.SurfacePressure(), 1016.4);
    EXPECT_EQ(hour.CloudCover(), 98.0);
    EXPECT_EQ(hour.Visibility(), 22000.0);
    EXPECT_EQ(hour.WindSpeed(), 10.1);
    EXPECT_EQ(hour.WindDirection(), 241.5); // kept as a number for an hour
    EXPECT_EQ(hour.WindGust(), 21.6);
    EXPECT_EQ(hour.UVIndex(), 0.7);
    EXPECT_TRUE(hour.IsDayTime());
    EXPECT_TRUE(hour.IsCurrent());
    // Entry 0 has is_day 0, so the same block gives a night hour here and a day hour at index 1.
    EXPECT_FALSE(HourlyForecastPoint(block.get(), 0, false).IsDayTime());
}

// An absent series is no error: its value stays without content. Only a series that is present but
// too short for the index makes the mapping fail, as ShortSeriesAndBadTimesAreMappingErrors shows.
TEST(ForecastRecords, YesterdayHoursCarryOnlyWhatWasAsked)
{
    const auto block = Hourly(R"("time": ["2026-12-20T00:00"], "temperature_2m": [0.4],
        "relative_humidity_2m": [91], "pressure_msl": [1019.9])");
    const HourlyForecastPoint hour(block.get(), 0, false);
    EXPECT_EQ(hour.Temperature(), 0.4);
    EXPECT_EQ(hour.PressureMsl(), 1019.9);
    EXPECT_FALSE(hour.DewPoint());
    EXPECT_FALSE(hour.WindDirection());
    EXPECT_FALSE(hour.WeatherCode());
    EXPECT_TRUE(hour.WeatherCodeValue().isNull()); // absent series: null, not the empty default
    // With a contract, a missing is_day means night, although a record without a contract defaults
    // to day.
    EXPECT_FALSE(hour.IsDayTime());
}

TEST(ForecastRecords, IsDayOfAnHour)
{
    // Only an entry of 1 means day. A null entry and a block without the series, here one holding
    // just rain, both give false.
    const struct {
        const char *isDay;
        bool expected;
    } cases[] = {{R"("is_day": [1])", true}, {R"("is_day": [0])", false},
                 {R"("is_day": [null])", false}, {R"("rain": [0])", false}};
    // The index is left out, which reads entry 0. The temporary block lives until the whole
    // comparison is done, so the raw pointer stays valid for the constructor.
    for (const auto &c : cases)
        EXPECT_EQ(HourlyForecastPoint(Hourly(std::string(R"("time": ["2026-12-21T05:00"], )") + c.isDay).get())
                      .IsDayTime(),
                  c.expected)
            << c.isDay;
}

TEST(ForecastRecords, ShortSeriesAndBadTimesAreMappingErrors)
{
    // Two times and two temperatures, but only one weather code. Index 0 finds all three; index 1
    // finds a time and a temperature, then runs past the end of weather_code and fails.
    const auto shortBlock = Hourly(R"("time": ["2026-12-21T00:00", "2026-12-21T01:00"],
        "temperature_2m": [1.0, 2.0], "weather_code": [3])");
    EXPECT_NO_THROW(HourlyForecastPoint(shortBlock.get(), 0));
    EXPECT_THROW(HourlyForecastPoint(shortBlock.get(), 1), ForecastMappingException);
    EXPECT_THROW(HourlyForecastPoint(shortBlock.get(), 2), ForecastMappingException); // beyond time
    // A negative index must end in the same exception, not in a read before the start of a series.
    EXPECT_THROW(HourlyForecastPoint(shortBlock.get(), -1), ForecastMappingException);

    // Each of these is accepted as JSON, so the failure comes from the record. The time needs a
    // date, a T and a time of day: a blank in place of the T, a word, null and an empty text all
    // fail.
    for (const char *time : {R"(["2026-12-21 00:00"])", R"(["yesterday"])", R"([null])", R"([""])"})
        EXPECT_THROW(HourlyForecastPoint(Hourly(std::string(R"("time": )") + time).get(), 0),
                     ForecastMappingException)
            << time;

    // Sunset has one entry for two days, so day 1 fails on length. Day 0 passes although "x" is no
    // time, because the text is not parsed.
    const auto shortDays = Daily(R"("time": ["2026-12-21", "2026-12-22"], "sunset": ["x"])");
    EXPECT_NO_THROW(DailyForecastPoint(shortDays.get(), 0));
    EXPECT_THROW(DailyForecastPoint(shortDays.get(), 1), ForecastMappingException);
    // A day text that carries a time of day is no date.
    EXPECT_THROW(DailyForecastPoint(Daily(R"("time": ["2026-12-21T00:00"])").get(), 0),
                 ForecastMappingException);

    // The time is the one member the current conditions cannot do without, since the record takes
    // its date from it. A day-first date fails just as a missing one does.
    EXPECT_THROW(DetailedForecastPoint(Current(R"("rain": 0)").get()), ForecastMappingException);
    EXPECT_THROW(DetailedForecastPoint(Current(R"("time": "21.12.2026 14:45")").get()),
                 ForecastMappingException);
}

// Reads the second day, whose values differ from the first in every series, so a mix-up of indexes
// shows.
TEST(ForecastRecords, DayFromAForecastBlock)
{
    const auto block = Daily(R"("time": ["2026-12-21", "2026-12-22"], "weather_code": [45, 15],
        "temperature_2m_max": [3.1, 2.4], "temperature_2m_min": [-1.0, -2.2],
        "sunrise": ["2026-12-21T08:15", "2026-12-22T08:16"], "sunset": ["2026-12-21T15:54", "2026-12-22T15:55"],
        "daylight_duration": [27953.31, 27950.2], "sunshine_duration": [0.0, 3600.0],
        "rain_sum": [0.0, 0.4], "showers_sum": [0.0, 0.1], "snowfall_sum": [0.0, 0.2],
        "precipitation_sum": [0.0, 0.7], "precipitation_hours": [0.0, 2.0],
        "precipitation_probability_max": [3, 35], "wind_speed_10m_max": [12.2, 14.0],
        "wind_gusts_10m_max": [25.9, 30.2], "uv_index_max": [0.45, 0.5])");
    // The third argument is the text of today's date. It equals the time text of entry 1, which is
    // what makes IsCurrent() true below.
    const DailyForecastPoint day(block.get(), 1, QStringLiteral("2026-12-22"));
    EXPECT_EQ(day.DateValue(), u"2026-12-22");
    EXPECT_EQ(day.DateObject(), QDate(2026, 12, 22));
    EXPECT_EQ(day.WeatherCode(), 15);
    // Code 15 has no description and becomes "Unknown". That is not the same as an absent
    // weather_code series, which leaves the text null, as the archive day below shows.
    EXPECT_EQ(day.WeatherCodeValue(), u"Unknown");
    EXPECT_EQ(day.HighTemp(), 2.4);
    EXPECT_EQ(day.LowTemp(), -2.2);
    EXPECT_EQ(day.PrecipitationProbability(), 35.0);
    // Sunrise and sunset stay the texts of the answer, while the day itself is also parsed into a
    // QDate.
    EXPECT_EQ(day.Sunrise(), u"2026-12-22T08:16");
    EXPECT_EQ(day.Sunset(), u"2026-12-22T15:55");
    EXPECT_EQ(day.DaylightDuration(), 27950.2);
    EXPECT_EQ(day.SunshineDuration(), 3600.0);
    EXPECT_EQ(day.RainSum(), 0.4);
    EXPECT_EQ(day.ShowersSum(), 0.1);
    EXPECT_EQ(day.SnowfallSum(), 0.2);
    EXPECT_EQ(day.PrecipitationSum(), 0.7);
    EXPECT_EQ(day.PrecipitationHours(), 2.0);
    EXPECT_EQ(day.WindSpeedMax(), 14.0);
    EXPECT_EQ(day.WindGustMax(), 30.2);
    EXPECT_EQ(day.UVIndexMax(), 0.5);
    EXPECT_TRUE(day.IsCurrent());
    // A daily block here has no is_day series, and a day still counts as day time.
    EXPECT_TRUE(day.IsDayTime());

    // The archive block has just a date and a high temperature; the other values must stay absent
    // without an exception.
    const auto archive = Daily(R"("time": ["2026-12-20"], "temperature_2m_max": [4.0])");
    const DailyForecastPoint yesterday(archive.get(), 0, Day);
    EXPECT_FALSE(yesterday.PrecipitationProbability());
    // The block is dated 2026-12-20 and today is given as 2026-12-21, so the texts differ and the
    // day is not current.
    EXPECT_FALSE(yesterday.IsCurrent());
    EXPECT_TRUE(yesterday.WeatherCodeValue().isNull());
}

// The comparison is between texts, not dates. The same day written with slashes, with a time of
// day or with a trailing blank does not match, so a caller must build today's text in the exact
// form of the answer.
TEST(ForecastRecords, TodayMatchesItsTimeTextExactly)
{
    const auto block = Daily(R"("time": ["2026-12-21"])");
    const struct {
        // Without a value there is no today to compare with, and no day is current.
        std::optional<QString> nowValue;
        bool expected;
    } cases[] = {
        {Day, true},
        {QStringLiteral("2026/12/21"), false},
        {QStringLiteral("2026-12-21T00:00"), false},
        {QStringLiteral("2026-12-21 "), false},
        {std::nullopt, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DailyForecastPoint(block.get(), 0, c.nowValue).IsCurrent(), c.expected)
            << (c.nowValue ? c.nowValue->toStdString() : "none");
}

// Maps a block of single values, then checks the types of the wind direction and what a block with
// little more than a time gives.
TEST(ForecastRecords, CurrentConditions)
{
    const auto block = Current(R"("time": "2026-12-21T14:45", "interval": 900, "temperature_2m": 4.2,
        "relative_humidity_2m": 71, "apparent_temperature": 0.9, "precipitation": 0.1, "rain": 0.2,
        "showers": 0.3, "snowfall": 0.4, "weather_code": 3, "cloud_cover": 100, "pressure_msl": 1024.1,
        "surface_pressure": 1004.6, "wind_speed_10m": 11.5, "wind_direction_10m": 270,
        "wind_gusts_10m": 24.8, "is_day": 1)");
    const DetailedForecastPoint current(block.get());
    EXPECT_EQ(current.DateValue(), u"2026-12-21T14:45");
    ASSERT_TRUE(current.DateObject());
    EXPECT_EQ(current.DateObject()->time(), QTime(14, 45));
    EXPECT_EQ(current.WeatherCode(), 3);
    EXPECT_EQ(current.WeatherCodeValue(), u"Overcast");
    EXPECT_EQ(current.Temperature(), 4.2);
    EXPECT_EQ(current.RelativeHumidity(), 71.0);
    EXPECT_EQ(current.ApparentTemperature(), 0.9);
    EXPECT_EQ(current.Precipitation(), 0.1);
    EXPECT_EQ(current.Rain(), 0.2);
    EXPECT_EQ(current.Showers(), 0.3);
    EXPECT_EQ(current.Snowfall(), 0.4);
    EXPECT_EQ(current.PressureMsl(), 1024.1);
    EXPECT_EQ(current.SurfacePressure(), 1004.6);
    EXPECT_EQ(current.WindSpeed(), 11.5);
    // The direction is a whole number here, unlike the hour's 241.5; the static_asserts below fix
    // both types at compile time.
    EXPECT_EQ(current.WindDirection(), 270);
    EXPECT_EQ(current.WindGust(), 24.8);
    EXPECT_TRUE(current.IsDayTime());
    // This constructor takes neither a flag nor a date text, so the record does not mark itself as
    // current even though it holds the current conditions.
    EXPECT_FALSE(current.IsCurrent());
    // decay_t strips const and references, so the accessors may return by value or by reference
    // without breaking these checks. Only the value type is fixed.
    static_assert(std::is_same_v<std::decay_t<decltype(current.WindDirection())>, std::optional<int>>);
    static_assert(std::is_same_v<std::decay_t<decltype(HourlyForecastPoint().WindDirection())>,
                                 std::optional<double>>);

    // An is_day of 0 and a missing is_day both give night. The second case adds no member after
    // the time, so it also differs from a record without a contract, which defaults to day.
    for (const auto &[isDay, expected] :
         std::vector<std::pair<std::string, bool>>{{R"(, "is_day": 0)", false}, {"", false}}) {
        // The temporary block is let go at the end of this statement, so the checks that follow
        // need the record to hold its own values.
        const DetailedForecastPoint point(Current(R"("time": "2026-12-21T14:45")" + isDay).get());
        EXPECT_EQ(point.IsDayTime(), expected) << isDay;
        EXPECT_TRUE(point.WeatherCodeValue().isNull()) << isDay;
    }
}

// Compares the property names as lists, so order counts as much as spelling. Moving, renaming or
// adding a property in one of these classes changes what the caches write and has to be matched
// here.
TEST(ForecastRecords, PropertiesInTheOrderTheCachesWrite)
{
    // These five belong to the base class. The lists for hours and days below do not repeat them,
    // because OwnProperties skips inherited ones.
    const QStringList shared{QStringLiteral("DateValue"), QStringLiteral("WeatherCode"),
                             QStringLiteral("WeatherCodeValue"), QStringLiteral("IsDayTime"),
                             QStringLiteral("IsCurrent")};
    EXPECT_EQ(OwnProperties(Corvanel::Weather::Models::Implementation::Base::BaseForecastPoint::staticMetaObject),
              shared);
    EXPECT_EQ(OwnProperties(HourlyForecastPoint::staticMetaObject),
              QString::fromLatin1("DateObject,Temperature,RelativeHumidity,DewPoint,ApparentTemperature,"
                                  "PrecipitationProbability,Precipitation,Rain,Showers,Snowfall,SnowDepth,"
                                  "PressureMsl,SurfacePressure,CloudCover,Visibility,WindSpeed,"
                                  "WindDirection,WindGust,UVIndex")
                  .split(u','));
    EXPECT_EQ(OwnProperties(DailyForecastPoint::staticMetaObject),
              QString::fromLatin1("DateObject,HighTemp,LowTemp,PrecipitationProbability,Sunrise,Sunset,"
                                  "DaylightDuration,SunshineDuration,RainSum,ShowersSum,SnowfallSum,"
                                  "PrecipitationSum,PrecipitationHours,WindSpeedMax,WindGustMax,UVIndexMax")
                  .split(u','));

    // Set by name, as a cache reader does; optional values take null.
    HourlyForecastPoint hour;
    // Qt returns true from setProperty only for a declared property that takes the value. An
    // unknown name would become a dynamic property and return false, so this also proves the name
    // and the conversion from double.
    EXPECT_TRUE(hour.setProperty("Temperature", 3.5));
    EXPECT_EQ(hour.Temperature(), 3.5);
    // This variant holds a nullptr value and is not an invalid variant. It must be accepted and
    // must clear the 3.5 set before.
    EXPECT_TRUE(hour.setProperty("Temperature", QVariant::fromValue(nullptr)));
    EXPECT_FALSE(hour.Temperature());
}
