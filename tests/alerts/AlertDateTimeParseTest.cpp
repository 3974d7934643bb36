// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include "tests/weather/CultureScope.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <optional>
#include <vector>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;

namespace {

// The suite runs on Berlin time (FixedTimeZone.cpp), so converting to local time moves the clock and a time
// in the spring-forward gap does not exist locally.
class ParseDateTimeTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so a wrong zone is reported as
    // such and not as a table full of shifted hours.
    void SetUp() override
    {
        ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin")) << "FixedTimeZone.cpp sets it";
    }
};

// Builds an expected instant from its UTC clock reading, so the expectations do not depend on the
// machine's zone.
QDateTime Utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// The offset is first taken out to get the instant, then Berlin's own offset is added. 08:30 at
// -05:00 is 13:30 UTC and 14:30 in Berlin in January (one hour ahead), while 10:00Z in May reads
// 12:00 (two hours ahead), so the table covers winter and summer time.
TEST_F(ParseDateTimeTest, TextsWithDesignatorAreLocalInstants)
{
    struct Case
    {
        QString text;
        QDateTime instant;
        QTime localTime;
    };
    // A fraction is read to the millisecond and further digits are cut: .1234567 gives 123 ms, and
    // the single digit .5 gives 500 ms. Offset minutes count too: 08:30 at -0530 is 14:00 UTC,
    // which is 15:00 in Berlin. Blanks and a line break around the text do no harm.
    const std::vector<Case> cases{
        {QStringLiteral("2024-05-01T10:00:00Z"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        {QStringLiteral("2024-05-01T12:00:00+02:00"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        {QStringLiteral("2024-05-01T10:00:00-00:00"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        {QStringLiteral("2024-01-15T08:30:00-05:00"), Utc(2024, 1, 15, 13, 30), QTime(14, 30)},
        {QStringLiteral("2024-05-01T10:00:00.1234567Z"), Utc(2024, 5, 1, 10, 0, 0, 123), QTime(12, 0, 0, 123)},
        {QStringLiteral("2024-05-01T10:00:00.5+00:00"), Utc(2024, 5, 1, 10, 0, 0, 500), QTime(12, 0, 0, 500)},
        {QStringLiteral("  2024-05-01T10:00:00Z\n"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        {QStringLiteral("2024-05-01 10:00:00Z"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        // The basic and the hours-only offset forms.
        {QStringLiteral("2024-05-01T12:00:00+0200"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        {QStringLiteral("2024-05-01T12:00+02"), Utc(2024, 5, 1, 10, 0), QTime(12, 0)},
        {QStringLiteral("2024-01-15T08:30:00-0530"), Utc(2024, 1, 15, 14, 0), QTime(15, 0)},
        {QStringLiteral("2024-01-15T08:30:00.5-05"), Utc(2024, 1, 15, 13, 30, 0, 500), QTime(14, 30, 0, 500)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto parsed = CombinedWeatherAlertInformation::ParseDateTime(c.text);
        // Has to be an ASSERT because the checks below dereference the result. It ends the whole
        // test, so the cases after a failing one are not run.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Kind, DateTimeKind::Local);
        // Checked on its own because QDateTime compares instants: a value still held in UTC would
        // pass the comparison of instants below.
        EXPECT_EQ(parsed->Value.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(parsed->Value.toUTC(), c.instant);
        EXPECT_EQ(parsed->Value.time(), c.localTime);
    }
}

// Without a designator nothing is converted: 10:00 stays 10:00, where the same text with a Z would
// read 12:00. A missing time means midnight, and missing seconds mean zero.
TEST_F(ParseDateTimeTest, TextsWithoutDesignatorAreKeptAsWritten)
{
    struct Case
    {
        QString text;
        QDate date;
        QTime time;
    };
    const std::vector<Case> cases{
        {QStringLiteral("2024-05-01T10:00:00"), QDate(2024, 5, 1), QTime(10, 0)},
        {QStringLiteral("2024-05-01T10:00"), QDate(2024, 5, 1), QTime(10, 0)},
        {QStringLiteral("2024-05-01T10:00:00.25"), QDate(2024, 5, 1), QTime(10, 0, 0, 250)},
        {QStringLiteral("2024-05-01 10:00:00"), QDate(2024, 5, 1), QTime(10, 0)},
        {QStringLiteral("2024-05-01"), QDate(2024, 5, 1), QTime(0, 0)},
        // Does not exist on Berlin's clock; kept all the same.
        {QStringLiteral("2024-03-31T02:30:00"), QDate(2024, 3, 31), QTime(2, 30)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto parsed = CombinedWeatherAlertInformation::ParseDateTime(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Kind, DateTimeKind::Unspecified);
        // Date and time are compared apart, so these checks look only at the digits that were
        // written and not at the instant they would stand for.
        EXPECT_EQ(parsed->Value.date(), c.date);
        EXPECT_EQ(parsed->Value.time(), c.time);
    }
}

// No result is the only sign of failure expected here, the same for a null, empty or blank text as
// for one that cannot be read.
TEST_F(ParseDateTimeTest, BlankAndUnreadableTextsGiveNone)
{
    // Most of these differ from a readable text in one detail: a month, day or hour out of range,
    // a blank before the Z, a point without digits, an offset with one or three digits, offset
    // minutes of 60, or an offset after a date that has no time.
    for (const QString &text : {QString(), QStringLiteral(""), QStringLiteral("   "), QStringLiteral("tomorrow"),
                                QStringLiteral("2024-13-01T00:00:00"), QStringLiteral("2024-02-30"),
                                QStringLiteral("2024-05-01T25:00:00"), QStringLiteral("2024-05-01T10:00:00+25:00"),
                                QStringLiteral("2024-05-01T10:00:00 Z"), QStringLiteral("2024-05-01T10:00:00.Z"),
                                QStringLiteral("2024-05-01T10:00:00+2"), QStringLiteral("2024-05-01T10:00:00+020"),
                                QStringLiteral("2024-05-01T10:00:00+02:0"), QStringLiteral("2024-05-01T10:00:00+2500"),
                                QStringLiteral("2024-05-01T10:00:00+0260"), QStringLiteral("2024-05-01+02")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(CombinedWeatherAlertInformation::ParseDateTime(text));
    }
}

// The current culture's numeric forms, with a four-digit year.
TEST_F(ParseDateTimeTest, CultureFormsAreReadAsWritten)
{
    struct Case
    {
        const char *culture;
        QString text;
        // No value means that the text must be refused under this culture.
        std::optional<QDateTime> expected;
    };
    // The culture decides the order of day and month: 5/1/2024 in en-US and 01.05.2024 in de-DE
    // are both 1 May. The US form is refused under de-DE, and hour 24 is refused even where a
    // 24-hour clock is accepted.
    const std::vector<Case> cases{
        {"en-US", QStringLiteral("5/1/2024 10:00 AM"), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC)},
        {"en-US", QStringLiteral("5/1/2024 2:15:30 PM"), QDateTime(QDate(2024, 5, 1), QTime(14, 15, 30), Qt::UTC)},
        {"en-US", QStringLiteral("5/1/2024"), QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC)},
        // A 24-hour clock where the culture writes a 12-hour one.
        {"en-US", QStringLiteral("5/1/2024 14:30"), QDateTime(QDate(2024, 5, 1), QTime(14, 30), Qt::UTC)},
        {"en-US", QStringLiteral("5/1/2024 0:05:09"), QDateTime(QDate(2024, 5, 1), QTime(0, 5, 9), Qt::UTC)},
        {"en-US", QStringLiteral("5/1/2024 24:00"), std::nullopt},
        {"ko-KR", QStringLiteral("2024. 5. 1. 14:30"), QDateTime(QDate(2024, 5, 1), QTime(14, 30), Qt::UTC)},
        {"de-DE", QStringLiteral("01.05.2024 10:00"), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC)},
        {"de-DE", QStringLiteral("5/1/2024 10:00 AM"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.text.toStdString());
        // Must be in place before the parse. It lives for one pass of the loop, so it is gone
        // before the next case sets up its own culture.
        const CultureScope scope(QString::fromLatin1(c.culture));
        const auto parsed = CombinedWeatherAlertInformation::ParseDateTime(c.text);
        // Once both sides agree on whether there is a value, testing parsed alone is enough to
        // dereference both.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->Kind, DateTimeKind::Unspecified);
            // This compares instants, so the digits as written must be held as UTC: 10:00 held as
            // Berlin time would be 08:00 UTC and fail.
            EXPECT_EQ(parsed->Value, *c.expected);
        }
    }
}

} // namespace
