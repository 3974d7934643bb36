// SPDX-License-Identifier: MIT
#include "ProviderTestSupport.h"

#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Models/Implementation/ForecastMappingException.h"

#include <QTimeZone>

#include <cstdlib>
#include <functional>
#include <ctime>

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Helpers::Services::OpenMeteoHelper;

namespace {

// Feeds canned HTTP answers to OpenMeteoHelper and checks the hours, days, current conditions and
// air-quality points it builds from them. A test prepares the fixture's Clock where the time
// matters, wraps a body with AnsweringWith, calls one builder and inspects the result. Which entry
// counts as current depends on that clock together with the offset in the answer. The tests keep
// three outcomes apart: a filled result, an empty result, and a ForecastMappingException.
class OpenMeteoHelperTest : public ProviderFixture
{
protected:
    // Builds a new environment and helper on every call, so a test can replace or move Clock
    // between two calls. The coordinates are placeholders, because the canned body is the same for
    // any place.
    OpenMeteoHelper::HourlyForecast Hours(const std::string &body)
    {
        return OpenMeteoHelper(AnsweringWith(200, body)).BuildHourlyForecastAsync("1", "2", Logger);
    }
    // Collects the time of every hour flagged as current instead of stopping at the first.
    // Comparing the list with a single entry therefore proves both that the right hour is marked
    // and that no other one is.
    static QStringList CurrentTimes(const OpenMeteoHelper::HourlyForecast &hours)
    {
        QStringList times;
        for (const auto &hour : hours.value())
            if (hour->IsCurrent())
                times << hour->DateValue();
        return times;
    }
};

// A JSON fragment without its outer braces, so that a test can put utc_offset_seconds in front of
// it or leave the offset out. It holds five times, and each temperature is its index plus one:
// index 3 reads 4.
const std::string ThreeHours = R"("hourly":{"time":["2026-12-21T08:00","2026-12-21T09:00","2026-12-21T14:00","2026-12-21T15:00","2026-12-21T23:00"],"temperature_2m":[1,2,3,4,5]})";

TEST_F(OpenMeteoHelperTest, CurrentHourIsTheLocationsHourFromUtcAndTheAnswersOffset)
{
    // 14:30 UTC is 09:30 at UTC-5, whatever the machine's zone says.
    Clock = std::make_shared<Platform::FakeClock>(QDateTime(QDate(2026, 12, 21), QTime(14, 30), Qt::UTC),
                                                  QTimeZone("Asia/Tokyo"));
    // -18000 seconds are -5 hours, so 14:30 becomes 09:30 and belongs to the entry of 09:00. The
    // list also offers 14:00 and 23:00, the entries that plain UTC or the Tokyo clock would pick,
    // so a wrong choice shows up as a wrong time and not as an empty list.
    EXPECT_EQ(CurrentTimes(Hours(R"({"utc_offset_seconds":-18000,)" + ThreeHours + "}")), QStringList{"2026-12-21T09:00"});
    // Without an offset in the answer the machine's local time stands in (Tokyo: 23:30).
    EXPECT_EQ(CurrentTimes(Hours("{" + ThreeHours + "}")), QStringList{"2026-12-21T23:00"});
}

TEST_F(OpenMeteoHelperTest, TheHourTurnsOnTheFullHour)
{
    // The hour is cut off, not rounded: one second before 15:00 the entry of 14:00 is still the
    // current one.
    Clock->SetUtcNow(QDateTime(QDate(2026, 12, 21), QTime(14, 59, 59), Qt::UTC));
    EXPECT_EQ(CurrentTimes(Hours(R"({"utc_offset_seconds":0,)" + ThreeHours + "}")), QStringList{"2026-12-21T14:00"});
    // Exactly on the hour the new entry takes over at once, so an hour includes its start and
    // excludes its end.
    Clock->SetUtcNow(QDateTime(QDate(2026, 12, 21), QTime(15, 0), Qt::UTC));
    EXPECT_EQ(CurrentTimes(Hours(R"({"utc_offset_seconds":0,)" + ThreeHours + "}")), QStringList{"2026-12-21T15:00"});
}

TEST_F(OpenMeteoHelperTest, HourlyMappingAndItsFailures)
{
    const auto hours = Hours(R"({"utc_offset_seconds":0,)" + ThreeHours + "}");
    ASSERT_TRUE(hours);
    // Stops the test on a wrong size, since the next line indexes the fourth entry.
    ASSERT_EQ(hours->size(), 5u);
    EXPECT_EQ((*hours)[3]->Temperature(), 4.0);
    // An empty time list, a body of null and a status of 500 all end in an empty result without an
    // exception. Callers have to test the result before they use it.
    EXPECT_FALSE(Hours(R"({"hourly":{"time":[]}})"));
    EXPECT_FALSE(Hours("null"));
    EXPECT_FALSE(OpenMeteoHelper(AnsweringWith(500, "")).BuildHourlyForecastAsync("1", "2", Logger));
    // A series one entry short fails the whole builder.
    EXPECT_THROW(Hours(R"({"hourly":{"time":["2026-12-21T08:00","2026-12-21T09:00"],"weather_code":[1]}})"),
                 Weather::Models::Implementation::ForecastMappingException);
}

TEST_F(OpenMeteoHelperTest, TodayIsTheLocationsDateAndPastDaysAreNeverToday)
{
    // 14:30 UTC is already the 22nd at UTC+10.
    OpenMeteoHelper helper(AnsweringWith(200, R"({"utc_offset_seconds":36000,"daily":{"time":["2026-12-21","2026-12-22","2026-12-23"]}})"));
    // 36000 seconds are 10 hours: 14:30 on the 21st becomes 00:30 on the 22nd, so index 1 is today
    // and index 0 is already past.
    const auto days = helper.BuildDailyForecastAsync("1", "2", 14, Logger);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->size(), 3u);
    EXPECT_FALSE((*days)[0]->IsCurrent());
    EXPECT_TRUE((*days)[1]->IsCurrent());
    // The day count given to the builder has to arrive in the query, not just limit the result.
    EXPECT_EQ(OnlyRequest().Value("forecast_days"), QStringLiteral("14"));

    OpenMeteoHelper past(AnsweringWith(200, R"({"utc_offset_seconds":0,"daily":{"time":["2026-12-18","2026-12-19","2026-12-20"]}})"));
    const auto pastDays = past.BuildYesterdayDailyForecastAsync("1", "2", "2026-12-18", "2026-12-20", Logger);
    ASSERT_TRUE(pastDays);
    for (const auto &day : *pastDays)
        EXPECT_FALSE(day->IsCurrent());
    // The hour has the same time of day as the clock's hour but lies one day earlier. Comparing
    // the hour without the date would wrongly mark it as current.
    OpenMeteoHelper pastHours(AnsweringWith(200, R"({"utc_offset_seconds":0,"hourly":{"time":["2026-12-20T14:00"]}})"));
    EXPECT_FALSE(pastHours.BuildYesterdayHourlyForecastAsync("1", "2", "2026-12-20", Logger).value()[0]->IsCurrent());
    // The logger is left out here, as it is an optional argument of the builders.
    EXPECT_FALSE(OpenMeteoHelper(AnsweringWith(200, R"({"daily":{"time":[]}})")).BuildDailyForecastAsync("1", "2", 14));
}

TEST_F(OpenMeteoHelperTest, CurrentConditionsAndAirQualityNeedTheirBlock)
{
    const auto current = OpenMeteoHelper(AnsweringWith(200, R"({"current":{"time":"2026-12-21T14:45","temperature_2m":3.5,"is_day":1}})"))
                             .BuildCurrentForecastAsync("1", "2", Logger);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Temperature(), 3.5);
    // The flag belongs to entries of a series. A point built from the current block does not carry
    // it, even though its time lies in the clock's hour.
    EXPECT_FALSE(current->IsCurrent());

    // An empty block is still a block: the point is built and its numbers are absent. Only a
    // missing or null block is an error, as the table in the next test shows.
    const auto empty = OpenMeteoHelper(AnsweringWith(200, R"({"current":{}})")).BuildAirQualityPointAsync("1", "2");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->UsAqi());
    EXPECT_FALSE(empty->Pm10());
    EXPECT_FALSE(empty->UsAqiValue().isNull()); // the band text of an absent index
}

// Every builder asked for its block (and an hourly or daily one for its times): an answer that
// lacks it fails that builder, naming what is missing, instead of giving nothing.
TEST_F(OpenMeteoHelperTest, AnAnswerWithoutTheRequestedBlockOrItsTimesIsAMappingError)
{
    using Build = std::function<void(const OpenMeteoHelper &)>;
    // The wrappers give builders with different parameter lists one signature, so a single table
    // can hold them. They drop the results because only the exception matters here.
    const Build current = [](const OpenMeteoHelper &h) { h.BuildCurrentForecastAsync("1", "2"); };
    const Build hourly = [](const OpenMeteoHelper &h) { h.BuildHourlyForecastAsync("1", "2"); };
    const Build daily = [](const OpenMeteoHelper &h) { h.BuildDailyForecastAsync("1", "2", 14); };
    const Build yesterdayHours = [](const OpenMeteoHelper &h) { h.BuildYesterdayHourlyForecastAsync("1", "2", "2026-12-20"); };
    const Build yesterdayDays = [](const OpenMeteoHelper &h) {
        h.BuildYesterdayDailyForecastAsync("1", "2", "2026-12-18", "2026-12-20");
    };
    const Build airQuality = [](const OpenMeteoHelper &h) { h.BuildAirQualityPointAsync("1", "2"); };
    struct Case {
        const char *Name;
        Build Builder;
        const char *Body;
        const char *Missing; // a text of the error
    };
    // The rows cover a missing block, a null block, a block without its times and times that are
    // null. Bodies with only a "_units" key show that a similarly named neighbour does not pass
    // for the block.
    const Case cases[] = {
        {"current absent", current, R"({"current_units":{"time":"iso8601"}})", R"("current" block)"},
        {"current null", current, R"({"current":null})", R"("current" block)"},
        {"hourly absent", hourly, R"({"utc_offset_seconds":0})", R"("hourly" block)"},
        {"hourly null", hourly, R"({"hourly":null})", R"("hourly" block)"},
        {"hourly without time", hourly, R"({"hourly":{"temperature_2m":[1,2]}})", R"("time" series)"},
        {"hourly time null", hourly, R"({"hourly":{"time":null,"temperature_2m":[1]}})", R"("time" series)"},
        {"daily absent", daily, R"({"daily_units":{}})", R"("daily" block)"},
        {"daily without time", daily, R"({"daily":{"temperature_2m_max":[1]}})", R"("time" series)"},
        {"yesterday's hours absent", yesterdayHours, "{}", R"("hourly" block)"},
        {"yesterday's hours without time", yesterdayHours, R"({"hourly":{"pressure_msl":[1019]}})", R"("time" series)"},
        {"yesterday's days absent", yesterdayDays, "{}", R"("daily" block)"},
        {"yesterday's days without time", yesterdayDays, R"({"daily":{}})", R"("time" series)"},
        {"air quality absent", airQuality, R"({"current_units":{"us_aqi":"USAQI"}})", R"("current" block)"},
        {"air quality null", airQuality, R"({"current":null})", R"("current" block)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Builder(OpenMeteoHelper(AnsweringWith(200, c.Body)));
            // Reached only when the builder returns normally. Without this line a builder that
            // silently gives an empty result would pass.
            ADD_FAILURE() << "no mapping error";
        } catch (const Weather::Models::Implementation::ForecastMappingException &e) {
            // The error text must quote the missing key, so a mapping error raised for some other
            // reason does not satisfy the row.
            EXPECT_NE(std::string(e.what()).find(c.Missing), std::string::npos) << e.what();
        }
    }
    // An empty time series is no error, and neither is a body of null: both give nothing.
    EXPECT_FALSE(OpenMeteoHelper(AnsweringWith(200, R"({"daily":{"time":[]}})")).BuildYesterdayDailyForecastAsync("1", "2", "a", "b"));
    EXPECT_FALSE(OpenMeteoHelper(AnsweringWith(200, "null")).BuildAirQualityPointAsync("1", "2"));
    EXPECT_FALSE(OpenMeteoHelper(AnsweringWith(200, "null")).BuildCurrentForecastAsync("1", "2"));
}

TEST_F(OpenMeteoHelperTest, LocationTimesInsideTheMachinesDaylightSavingGapStayValid)
{
    // 02:30 on 29 March 2026 does not exist in Berlin; the location's time must not care.
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library keeps the zone it has read, so a changed TZ takes effect reliably only after
    // tzset.
    tzset();
    const auto hours = Hours(R"({"utc_offset_seconds":-14400,"hourly":{"time":["2026-03-29T02:00","2026-03-29T02:30"]}})");
    const auto current = OpenMeteoHelper(AnsweringWith(200, R"({"current":{"time":"2026-03-29T02:30"}})")).BuildCurrentForecastAsync("1", "2");
    // The zone is restored before the first ASSERT, because a failing ASSERT leaves the test
    // function at once and would hand the Berlin zone to later tests. A null value means TZ was
    // unset, which differs from being set to an empty text.
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
    ASSERT_TRUE(hours);
    const auto &at = (*hours)[1]->DateObject();
    ASSERT_TRUE(at && at->isValid());
    EXPECT_EQ(at->time(), QTime(2, 30));
    // Both times lie inside the gap from 02:00 to 03:00. Their distance of 1800 seconds shows that
    // neither was moved out of it on its own.
    EXPECT_EQ((*hours)[0]->DateObject()->secsTo(*at), 30 * 60);
    ASSERT_TRUE(current && current->DateObject() && current->DateObject()->isValid());
    EXPECT_EQ(current->DateObject()->time(), QTime(2, 30));
}

} // namespace
