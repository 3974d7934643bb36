// SPDX-License-Identifier: MIT
#include "app/Widgets/Moon/MoonWidgetViewModel.h"

#include "platform/Time/FakeClock.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Platform::FakeClock;
using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Corvanel::Weather::Models::Implementation::SunMoon::SunMoonPoint;

namespace {

// Texts left null are missing.
SunMoonPoint Record(const char *phase, const char *illumination = "50.00", const char *moonrise = "7:05 PM",
                    const char *moonset = "8:10 AM", const char *goldenHour = "6:30 PM", const char *dayLength = "10:30:00")
{
    SunMoonPoint point;
    // Qt turns a null char pointer into a null QString, and "" into an empty one that is not null.
    // This is how a caller tells a missing text from an empty one.
    point.SetMoonPhase(QString::fromUtf8(phase));
    point.SetMoonIlluminationPercentage(QString::fromUtf8(illumination));
    point.SetMoonrise(QString::fromLatin1(moonrise));
    point.SetMoonset(QString::fromLatin1(moonset));
    point.SetGoldenHour(QString::fromLatin1(goldenHour));
    point.SetDayLength(QString::fromLatin1(dayLength));
    return point;
}

// Each test gets its own clock and view model, under an en_US default locale that is reset
// afterwards.
class MoonTile : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Must stay declared before vm: members are initialised in declaration order, and vm receives
    // this pointer. The fixed time, 1 May 2024 at 15:00 UTC, keeps the results independent of the
    // day the tests run.
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(QDateTime(QDate(2024, 5, 1), QTime(15, 0), Qt::UTC));
    MoonWidgetViewModel vm{clock};
};

} // namespace

// The file names carry their own numbering, which does not follow the order of the phases, so each
// name is checked against its full file name.
TEST_F(MoonTile, EachPhaseNameShowsItsPicture)
{
    struct Case { const char *phase, *file; };
    const Case cases[] = {
        {"New Moon", "5_NEW_MOON"},          {"Waxing Crescent", "4_WAXING_CRESCENT"},
        {"First Quarter", "3_FIRST_QUARTER"}, {"Waxing Gibbous", "2_WAXING_GIBBOUS"},
        {"Full Moon", "1_FULL_MOON"},         {"Waning Gibbous", "8_WANING_GIBBOUS"},
        {"Last Quarter", "7_LAST_QUARTER"},   {"Waning Crescent", "6_WANING_CRESCENT"},
        // Exact and case-sensitive: the name shows, the picture does not.
        {"waxing gibbous", ""}, {"Waxing gibbous", ""}, {"Waxing Gibbous ", ""}, {"", ""},
    };
    // The unit goes first because the view model computes nothing from a record until it has one.
    vm.SetTimeUnit(TimeFormatUnits::TwentyFourHr);
    for (const Case &c : cases) {
        vm.SetModel(Record(c.phase));
        EXPECT_EQ(vm.MoonPhaseValue(), QString::fromLatin1(c.phase)) << c.phase;
        // For a phase outside the table the file part is empty, but the folder and extension
        // remain: "waxing gibbous" gives "Resources/Moon_Phases/.png".
        EXPECT_EQ(vm.MoonImageRelativePath(), "Resources/Moon_Phases/" + QString::fromLatin1(c.file) + ".png")
            << c.phase;
    }
    // The table covers an empty phase; this covers a null one, which has to end in the same path.
    SunMoonPoint noPhase = Record("");
    noPhase.SetMoonPhase(QString());
    vm.SetModel(noPhase);
    EXPECT_EQ(vm.MoonImageRelativePath(), "Resources/Moon_Phases/.png");
}

// ParseIllumination reads the text by the default locale and drops the sign. Surrounding spaces,
// group separators and exponents are accepted, so " 1,234.50 " gives 1234.5 and "+4.5e1" gives 45.
// "nan" and "inf" count as unreadable and give 0.
TEST_F(MoonTile, IlluminationIsReadInTheCurrentCultureAndMadePositive)
{
    struct Case { const char *locale; const char *text; double value; };
    const Case cases[] = {
        {"en_US", "45.23", 45.23},   {"en_US", "-45.23", 45.23}, {"en_US", "100", 100},
        {"en_US", " 1,234.50 ", 1234.5}, {"en_US", "+4.5e1", 45}, {"de_DE", "45,23", 45.23},
        {"en_US", nullptr, 0},       // missing
        {"en_US", "", 0},            // the texts below do not read: 0, never a failure
        {"en_US", "n/a", 0},         {"en_US", "45.2.3", 0}, {"de_DE", "45.23.1", 0},
        {"en_US", "nan", 0},         {"en_US", "inf", 0},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_DOUBLE_EQ(MoonWidgetViewModel::ParseIllumination(QString::fromLatin1(c.text)), c.value)
            << c.locale << " " << (c.text ? c.text : "(missing)");
    }
    // The loop leaves the locale of its last row behind. Setting it again keeps the texts below
    // independent of the order of that table.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(vm.MoonIlluminationText(), ""); // nothing shown before the first run

    struct Shown { const char *text, *shown; };
    // The text has exactly one decimal, so 100 reads "100.0%", with a group separator from a
    // thousand up. A half rounds up: 12.25 becomes 12.3. Missing and unreadable texts both show
    // "0.0%".
    const Shown shown[] = {
        {"45.23", "45.2%"}, {"-45.23", "45.2%"}, {nullptr, "0.0%"}, {"100", "100.0%"}, {"12.25", "12.3%"},
        {"1234.56", "1,234.6%"}, {"garbled", "0.0%"},
    };
    vm.SetTimeUnit(TimeFormatUnits::TwelveHr);
    for (const Shown &c : shown) {
        SunMoonPoint point = Record("Full Moon");
        point.SetMoonIlluminationPercentage(QString::fromLatin1(c.text));
        vm.SetModel(point);
        EXPECT_EQ(vm.MoonIlluminationText(), c.shown) << (c.text ? c.text : "(missing)");
    }
    // The sign is dropped in the stored value as well, not just in the text.
    vm.SetModel(Record("Full Moon", "-12.5"));
    EXPECT_EQ(vm.MoonIlluminationValue(), 12.5);
}

// The record is set before the unit on purpose. It is kept without being formatted, and setting
// the unit then fills in the texts with no second SetModel().
TEST_F(MoonTile, TimesFollowTheClockFormat)
{
    vm.SetModel(Record("Full Moon"));
    EXPECT_EQ(vm.MoonRaiseText(), ""); // no unit yet: nothing computed
    vm.SetTimeUnit(TimeFormatUnits::TwelveHr);
    EXPECT_EQ(vm.MoonRaiseText(), "07:05 PM");
    EXPECT_EQ(vm.MoonSetText(), "08:10 AM"); // before the rise: the next morning, its own time shown
    EXPECT_EQ(vm.GoldenHourText(), "06:30 PM");
    vm.SetTimeUnit(TimeFormatUnits::TwentyFourHr); // the format alone rewrites all three
    EXPECT_EQ(vm.MoonRaiseText(), "19:05");
    EXPECT_EQ(vm.MoonSetText(), "08:10");
    EXPECT_EQ(vm.GoldenHourText(), "18:30");

    // Each time stands on its own: one that is missing or unreadable shows "--" and the others
    // keep their values. Seconds are dropped, so "7:05:30 AM" gives 07:05, and both 24-hour times
    // and full dates with a time are read.
    struct Case { const char *moonrise, *moonset, *golden; const char *rise, *set, *goldenText; };
    const Case cases[] = {
        {nullptr, "8:10 AM", "6:30 PM", "--", "08:10", "18:30"},   // missing rise
        {"later", "8:10 AM", nullptr, "--", "08:10", "--"},        // unreadable rise, missing golden hour
        {"7:05 PM", nullptr, "x", "19:05", "--", "--"},            // missing set
        {"7:05:30 AM", "11:59 PM", "18:30", "07:05", "23:59", "18:30"},
        {"2024-05-01 23:15:00", "2024-05-02 10:40:00", "6:30 PM", "23:15", "10:40", "18:30"},
    };
    for (const Case &c : cases) {
        // The day length keeps its default. Only the three times vary, so a failing row points to
        // the time it names.
        vm.SetModel(Record("Full Moon", "1", c.moonrise, c.moonset, c.golden));
        EXPECT_EQ(vm.MoonRaiseText(), c.rise) << (c.moonrise ? c.moonrise : "-");
        EXPECT_EQ(vm.MoonSetText(), c.set) << (c.moonset ? c.moonset : "-");
        EXPECT_EQ(vm.GoldenHourText(), c.goldenText) << (c.golden ? c.golden : "-");
    }
}

// The two kinds of text follow different rules. Under de_DE the illumination needs the decimal
// comma, 45,23, while the times are still read and written with AM and PM. A lower-case "pm" is
// read too and comes out in capitals.
TEST_F(MoonTile, TimesAreReadInTheServicesOwnFormsInAnyCulture)
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    vm.SetTimeUnit(TimeFormatUnits::TwelveHr);
    vm.SetModel(Record("Full Moon", "45,23", "7:05 PM", "8:10 AM", "6:30 pm"));
    EXPECT_EQ(vm.MoonRaiseText(), "07:05 PM");
    EXPECT_EQ(vm.GoldenHourText(), "06:30 PM");
    EXPECT_EQ(vm.MoonIlluminationValue(), 45.23);
}

// PassesOn compares what the tile holds with what it is given. The new record must exist, have a
// day length and differ from the held one. Equality goes by content: a separately built record
// with the same texts is not passed on.
TEST_F(MoonTile, TheTileHandsOnOnlyChangedRecordsWithADayLength)
{
    const SunMoonPoint good = Record("Full Moon");
    SunMoonPoint noDayLength = Record("New Moon");
    // Record() fills in a day length by default, so it is taken out here to get a record that must
    // be refused.
    noDayLength.SetDayLength(QString());
    struct Case { const char *name; OptionalSunMoonPoint held, given; bool passes; };
    const Case cases[] = {
        {"first record", std::nullopt, good, true},
        {"same texts again", good, Record("Full Moon"), false},
        {"another record", good, Record("Full Moon", "51.00"), true},
        {"no day length", good, noDayLength, false},
        {"no record", good, std::nullopt, false},
        {"good after a bad one", noDayLength, good, true},
    };
    // The day length rule applies to the given record only. In the last row the held one lacks it,
    // and the good record still passes.
    for (const Case &c : cases)
        EXPECT_EQ(MoonWidgetViewModel::PassesOn(c.held, c.given), c.passes) << c.name;
}

// SetModel() compares records by content, so a second object with the same texts raises no signal.
TEST_F(MoonTile, TheSameRecordAgainRunsNothing)
{
    vm.SetTimeUnit(TimeFormatUnits::TwentyFourHr);
    vm.SetModel(Record("Full Moon"));
    // The spy is attached after the first record, so its count starts at zero and covers only the
    // two calls below.
    QSignalSpy changes(&vm, &MoonWidgetViewModel::ModelChanged);
    vm.SetModel(Record("Full Moon"));
    EXPECT_EQ(changes.count(), 0);
    // A difference in one text, 49.00 instead of 50.00, is enough to count as a new record and to
    // run the calculation again.
    vm.SetModel(Record("Full Moon", "49.00"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(vm.MoonIlluminationValue(), 49);
}
