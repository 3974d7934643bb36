// SPDX-License-Identifier: MIT
#include "app/Widgets/SunMoon/SunMoonWidgetViewModel.h"

#include "platform/Time/FakeClock.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Platform::FakeClock;
using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Corvanel::Weather::Models::Implementation::SunMoon::SunMoonPoint;
using namespace std::chrono;

namespace {

// Texts left null are missing.
SunMoonPoint Record(const char *sunrise, const char *sunset, const char *dayLength = nullptr,
                    const char *moonrise = nullptr, const char *moonset = nullptr)
{
    // fromLatin1 turns a null pointer into a null QString, which is how a missing text gets into
    // the record.
    SunMoonPoint point;
    point.SetSunrise(QString::fromLatin1(sunrise));
    point.SetSunset(QString::fromLatin1(sunset));
    point.SetDayLength(QString::fromLatin1(dayLength));
    point.SetMoonrise(QString::fromLatin1(moonrise));
    point.SetMoonset(QString::fromLatin1(moonset));
    return point;
}

class SunMoonTile : public ::testing::Test
{
protected:
    // Outside English, to show that the service's times are read in their own fixed forms.
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The run is asked for explicitly after the record is set. A change of unit needs no such
    // call: the tests read the new texts straight after SetTimeUnit.
    void Show(const SunMoonPoint &point)
    {
        vm.SetSunMoonPoint(point);
        vm.Update();
    }

    // The clock must be declared before `vm`, because members are initialised in the order of
    // their declaration and `vm` takes it. It stands still at 15:00 UTC on 1 May 2024, so times
    // without a date fall on a known day.
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(QDateTime(QDate(2024, 5, 1), QTime(15, 0), Qt::UTC));
    SunMoonWidgetViewModel vm{clock};
};

// From is an angle in degrees and To is the arc's length in percent of a day, not an end angle.
// The tolerance is for fractions such as 11/24 that have no exact binary form.
void ExpectRange(const OptionalDoubleRange &range, double from, double to, const char *where)
{
    ASSERT_TRUE(range) << where;
    EXPECT_NEAR(range->From(), from, 1e-9) << where;
    EXPECT_NEAR(range->To(), to, 1e-9) << where;
}

} // namespace

TEST(SunMoonRange, StartAngleAndLengthOfAnArc)
{
    // Start and end count from midnight of the first day, so an end beyond 24 hours is on the next
    // one.
    struct Case { milliseconds start, end; double from, to; };
    // From is minutes / 1440 * 360 + 90 and To is the length / 1440 * 100. For 6:00 to 18:00 that
    // is 90 + 90 = 180 and 720 / 1440 = 50 percent. The last case keeps the seconds: 5:00:30 is
    // 300.5 minutes, which gives 165.125 degrees.
    const Case cases[] = {
        {hours(6), hours(18), 180, 50},                     // the upper half, left label to right
        {hours(7) + minutes(12), hours(16) + minutes(48), 198, 40},
        {hours(0), hours(24), 90, 100},                     // 00:00 at the bottom
        {hours(12), hours(12), 270, 0},                     // 12:00 at the top
        {hours(22), hours(33), 420, 11.0 / 24 * 100},       // into the next day
        {hours(5) + seconds(30), hours(5) + seconds(90), 90 + 300.5 / 1440 * 360, 1.0 / 1440 * 100},
    };
    for (const Case &c : cases)
        ExpectRange(SunMoonWidgetViewModel::GetRange(c.start, c.end), c.from, c.to, "range");
    // Either end missing gives no range.
    EXPECT_FALSE(SunMoonWidgetViewModel::GetRange(std::nullopt, hours(1)));
    EXPECT_FALSE(SunMoonWidgetViewModel::GetRange(hours(1), std::nullopt));
}

TEST_F(SunMoonTile, SunTimesGiveTheArcTheTimesAndTheDayLength)
{
    vm.SetTimeUnit(TimeFormatUnits::TwelveHr);
    Show(Record("7:12:00 AM", "4:48:00 PM", "9:36:00", "10:00 PM", "9:00 AM"));
    ExpectRange(vm.DrawnSunRange(), 198, 40, "sun");
    EXPECT_EQ(vm.SunRaiseText(), "07:12 AM");
    EXPECT_EQ(vm.SunSetText(), "04:48 PM");
    EXPECT_EQ(vm.DayLengthText(), "9h, 36m");
    // A moonset before the moonrise belongs to the next day.
    ExpectRange(vm.DrawnMoonRange(), 22.0 / 24 * 360 + 90, 11.0 / 24 * 100, "moon");

    // The new unit formats the stored times again; no new record is needed.
    vm.SetTimeUnit(TimeFormatUnits::TwentyFourHr);
    EXPECT_EQ(vm.SunRaiseText(), "07:12");
    EXPECT_EQ(vm.SunSetText(), "16:48");
}

TEST_F(SunMoonTile, HourLabelsFollowTheClock)
{
    struct Case { OptionalTimeFormatUnits unit; const char *six, *twelve, *eighteen, *midnight, *sunrise; };
    // Without a unit the dial labels fall back to the 24-hour forms, while the sunrise shows "--"
    // instead of a time.
    const Case cases[] = {
        {TimeFormatUnits::TwelveHr, "6 AM", "12 PM", "6 PM", "12 AM", "06:00 AM"},
        {TimeFormatUnits::TwentyFourHr, "6", "12", "18", "00", "06:00"},
        {std::nullopt, "6", "12", "18", "00", "--"},
    };
    EXPECT_TRUE(vm.SixMorning().isNull()); // nothing before a unit arrives
    Show(Record("06:00", "18:00", "12:00:00"));
    for (const Case &c : cases) {
        // Each case starts from the 12-hour labels, so the "6" and "18" of the last one must come
        // from the missing unit and can't be left over from the case before.
        vm.SetTimeUnit(TimeFormatUnits::TwelveHr);
        vm.SetTimeUnit(c.unit);
        EXPECT_EQ(vm.SixMorning(), c.six);
        EXPECT_EQ(vm.TwelveMidday(), c.twelve);
        EXPECT_EQ(vm.SixAfternoon(), c.eighteen);
        EXPECT_EQ(vm.TwelveMidnight(), c.midnight);
        EXPECT_EQ(vm.SunRaiseText(), c.sunrise);
    }
}

TEST_F(SunMoonTile, MoonArcStartsAtTheSunsetsMidnightWithoutAMoonrise)
{
    struct Case { const char *name, *sunset, *moonrise, *moonset; double from, to; };
    // 10:30 is 630 of 1440 minutes, or 43.75 percent from midnight. With the sunset on 2 May the
    // start moves a full turn, to 450, while the moonset stays at 630 minutes, so the length is
    // negative: -56.25. A moonrise at 20:00 starts at 300 + 90 = 390 and lasts 239 minutes until
    // 23:59.
    const Case cases[] = {
        {"sunset today, no moonrise", "18:00", nullptr, "10:30", 90, 43.75},
        {"sunset on the next day", "2024-05-02 00:10:00", nullptr, "10:30", 450, 43.75 - 100},
        {"neither sunset nor moonrise", "?", nullptr, "10:30", 90, 43.75},
        {"no moonset: until 23:59", "18:00", "20:00", nullptr, 390, 239.0 / 1440 * 100},
        {"unreadable moonset", "18:00", "20:00", "soon", 390, 239.0 / 1440 * 100},
    };
    for (const Case &c : cases)
    {
        // A new view model for each case, because unreadable times keep the earlier ones and one
        // case could otherwise feed the next.
        SunMoonWidgetViewModel fresh(clock);
        fresh.SetSunMoonPoint(Record("06:00", c.sunset, "12:00", c.moonrise, c.moonset));
        fresh.Update();
        ExpectRange(fresh.DrawnMoonRange(), c.from, c.to, c.name);
    }
}

TEST_F(SunMoonTile, DayLengthTexts)
{
    struct Case { const char *dayLength, *text; };
    // The seconds may be absent but the colon may not. Hours are shown without a leading zero and
    // minutes with two digits: "9h, 05m".
    const Case cases[] = {
        {"10:23:45", "10h, 23m"}, {"10:23", "10h, 23m"}, {nullptr, "No Data"}, {"", "No Data"},
        {"1023", "No Data"}, {"9:05:00", "9h, 05m"},
    };
    for (const Case &c : cases) {
        Show(Record("06:00", "18:00", c.dayLength));
        EXPECT_EQ(vm.DayLengthText(), c.text) << (c.dayLength ? c.dayLength : "null");
        ExpectRange(vm.DrawnSunRange(), 180, 50, "the arc is drawn all the same");
    }
}

TEST_F(SunMoonTile, UnreadableTimesKeepThePreviousRecords)
{
    vm.SetTimeUnit(TimeFormatUnits::TwentyFourHr);
    // Before any readable sun time there is no arc and no day length.
    Show(Record("later", nullptr, "12:00"));
    EXPECT_FALSE(vm.DrawnSunRange());
    // The day length "12:00" can be read, yet it is not shown while there are no sun times.
    EXPECT_TRUE(vm.DayLengthText().isNull());
    EXPECT_EQ(vm.SunRaiseText(), "--");

    Show(Record("06:00", "18:00", "12:00"));
    // Each time is kept or replaced on its own: the unreadable sunrise stays 06:00 while the
    // sunset moves to 19:30. The arc then mixes both records: 13.5 hours, or 56.25 percent.
    Show(Record("7 Uhr", "19:30", "13:30"));
    EXPECT_EQ(vm.SunRaiseText(), "06:00");
    EXPECT_EQ(vm.SunSetText(), "19:30");
    ExpectRange(vm.DrawnSunRange(), 180, 13.5 / 24 * 100, "kept sunrise");

    // Without a record nothing runs.
    vm.SetSunMoonPoint(std::nullopt);
    vm.Update();
    // Taking the record away does not clear the texts already shown.
    EXPECT_EQ(vm.SunSetText(), "19:30");
}
