// SPDX-License-Identifier: MIT
#include "app/Helpers/SunMoonHelper.h"

#include "platform/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <QLocale>

using Corvanel::Platform::FakeClock;
using Corvanel::Weather::Helpers::SunMoonHelper;
using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using namespace std::chrono;

namespace {

// Checks how SunMoonHelper reads the service's time texts, works out when the moon sets and
// formats times for display. Times of day travel as milliseconds since midnight of the current
// day, so a value above 24 hours means the next day. This date is the shared reference: the fake
// clock reports it, and texts without a date are placed on it.
const QDate Today(2024, 5, 1);

TEST(SunMoonHelper, MoonEnd) {
    // Fixes the current date, so the expected offsets do not depend on the day the test runs.
    const FakeClock clock(QDateTime(Today, QTime(15, 0), Qt::UTC));
    struct Case {
        const char *Name;
        QDateTime Start;
        std::optional<QString> End;
        milliseconds Expected;
    };
    // An end before the start moves on by one day: 02:15 after a 20:00 start is 24 + 2 hours and
    // 15 minutes, and 9:00:30 AM after 22:00 is 33 hours and 30 seconds. An equal end stays put.
    // Unreadable or missing text gives 23:59, the last minute of the day.
    const Case cases[] = {
        {"end before start moves to the next day", QDateTime(Today, QTime(20, 0)), "02:15", hours(26) + minutes(15)},
        {"end after start stays", QDateTime(Today, QTime(20, 0)), "23:00", hours(23)},
        {"equal instants do not move", QDateTime(Today, QTime(20, 0)), "8:00 PM", hours(20)},
        {"12-hour text with seconds", QDateTime(Today, QTime(22, 0)), "9:00:30 AM", hours(33) + seconds(30)},
        {"a full date is kept", QDateTime(Today, QTime(1, 0)), "2024-05-02 03:00:00", hours(27)},
        {"unreadable", QDateTime(Today, QTime(20, 0)), "-", hours(23) + minutes(59)},
        {"missing", QDateTime(Today, QTime(20, 0)), std::nullopt, hours(23) + minutes(59)},
        {"earliest start never moves the end", QDateTime(QDate(100, 1, 1), QTime(0, 0)), "10:30",
         hours(10) + minutes(30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SunMoonHelper::GetMoonEnd(c.Start, c.End, clock), c.Expected);
    }
}

TEST(SunMoonHelper, FormatTime) {
    struct Case {
        std::optional<milliseconds> Time;
        std::optional<TimeFormatUnits> Unit;
        const char *Expected;
    };
    // Whole days are dropped, so 26:15 shows as 02:15. The 12-hour form keeps a leading zero and
    // shows half past midnight as 12:30 AM. If either the time or the unit is missing, the text is
    // "--".
    const Case cases[] = {
        {hours(26) + minutes(15), TimeFormatUnits::TwentyFourHr, "02:15"},
        {hours(7) + minutes(5), TimeFormatUnits::TwelveHr, "07:05 AM"},
        {hours(19) + minutes(5), TimeFormatUnits::TwelveHr, "07:05 PM"},
        {hours(19) + minutes(5), TimeFormatUnits::TwentyFourHr, "19:05"},
        {minutes(30), TimeFormatUnits::TwelveHr, "12:30 AM"},
        {hours(7), std::nullopt, "--"},
        {std::nullopt, TimeFormatUnits::TwelveHr, "--"},
    };
    QLocale::setDefault(QLocale("de-DE")); // the culture does not change these texts
    for (const Case &c : cases)
        EXPECT_EQ(SunMoonHelper::FormatTime(c.Time, c.Unit), c.Expected);
    QLocale::setDefault(QLocale::c());
}

TEST(SunMoonHelper, ReadsTheServicesTimesInFixedEnglishForms) {
    // A German default would expect other date forms, so it shows that parsing does not follow the
    // locale.
    QLocale::setDefault(QLocale("de-DE"));
    struct Case {
        const char *Text;
        std::optional<QDateTime> Expected;
    };
    // A text with only a time takes the date passed in. In "5/2/2024" the month comes first,
    // giving 2 May. Surrounding spaces and a lower-case "pm" are accepted, while an hour of 25 or
    // foreign words give no value.
    const Case cases[] = {
        {"7:27:02 AM", QDateTime(Today, QTime(7, 27, 2))},
        {"7:05 pm", QDateTime(Today, QTime(19, 5))},
        {"12:10 AM", QDateTime(Today, QTime(0, 10))},
        {"07:05 PM", QDateTime(Today, QTime(19, 5))},
        {" 19:05 ", QDateTime(Today, QTime(19, 5))},
        {"5/2/2024 6:01:00 AM", QDateTime(QDate(2024, 5, 2), QTime(6, 1))},
        {"2024-05-02T06:01:00", QDateTime(QDate(2024, 5, 2), QTime(6, 1))},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"25:00", std::nullopt},
        {"7 Uhr", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SunMoonHelper::ParseServiceTime(QString::fromLatin1(c.Text), Today), c.Expected) << c.Text;
    // Restores the process-wide default for the tests that run afterwards.
    QLocale::setDefault(QLocale::c());
}

} // namespace
