// SPDX-License-Identifier: MIT
#include "app/Widgets/UV/UvWidgetViewModel.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// Marks an hour without an index. NaN is not equal even to itself, so Hours has to test for it
// with std::isnan.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// One point per UV index (None for no index); the hour at `current` is the current one.
HourlyForecastList Hours(std::initializer_list<double> indexes, int current = -1)
{
    HourlyForecastList list;
    int i = 0;
    for (double index : indexes) {
        auto point = std::make_shared<HourlyForecastPoint>();
        // For None the setter is not called, so the point keeps the state of a freshly made one.
        if (!std::isnan(index))
            point->SetUVIndex(index);
        // The count goes up for points without an index too, so current is a position in the whole
        // list. The default -1 matches no position.
        point->SetIsCurrent(i++ == current);
        list.push_back(point);
    }
    return list;
}

struct Shown {
    QString value, status, previous, next;
};

// These checks are shared by many calls, so a failure would point at the same lines each time;
// where tells which call it was.
void ExpectShown(const UvWidgetViewModel &vm, const Shown &expected, const char *where)
{
    EXPECT_EQ(vm.CurrentValueText(), expected.value) << where;
    EXPECT_EQ(vm.CurrentStatusText(), expected.status) << where;
    EXPECT_EQ(vm.PreviousHourText(), expected.previous) << where;
    EXPECT_EQ(vm.NextHourText(), expected.next) << where;
}

// Pins en_US for the decimal point and restores the C locale afterwards. GoogleTest builds a new
// fixture for each test, so vm starts without hours or texts.
class UvTile : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    UvWidgetViewModel vm;
};

} // namespace

TEST_F(UvTile, ShowsTheCurrentHourItsBandAdviceAndNeighbours)
{
    // Yesterday's hours go in first, so that they are there when the run for today's hours looks
    // for the one before position 0.
    vm.SetYesterdaysForecastPoints(Hours({0, 0.4}));
    vm.SetHourlyForecastPoints(Hours({1.2, 3.05, 6.5}, 0));
    // The first hour of today: the previous one is yesterday's last.
    ExpectShown(vm, {"1.2", "Low", "0.4", "3.1"}, "first hour");
    // The values keep their full precision and only the texts are rounded: the next hour is 3.05
    // here and "3.1" in its text.
    EXPECT_EQ(vm.CurrentValue(), 1.2);
    EXPECT_EQ(vm.PreviousValue(), 0.4);
    EXPECT_EQ(vm.NextValue(), 3.05);
    EXPECT_TRUE(vm.CurrentStatusDescriptionText().startsWith("A UV index reading of 0 to 2 means low danger"));

    vm.SetHourlyForecastPoints(Hours({4, 7.2, 9}, 1));
    // With the current hour at position 1 the previous one comes from today's list, so 4.0 shows
    // and not yesterday's 0.4.
    ExpectShown(vm, {"7.2", "High", "4.0", "9.0"}, "middle hour");
    EXPECT_EQ(vm.CurrentStatusDescriptionText(), UvWidgetViewModel::GetStatusDescription("High"));
}

TEST_F(UvTile, BandsHoldTheirBoundsAndValuesOutsideThemChangeNoStatus)
{
    // A null band marks an index that belongs to no band.
    struct Case { double index; const char *band; };
    // Both ends of a band belong to it. The bounds have two decimals, which leaves small gaps:
    // 2.99 is Low and 3.0 is Moderate, but 2.995 is neither. 20.5 and -1 lie beyond the outer
    // ends.
    const Case cases[] = {
        {0, "Low"}, {2.99, "Low"}, {3.0, "Moderate"}, {5.99, "Moderate"}, {6, "High"}, {7.99, "High"},
        {8, "Very High"}, {10.99, "Very High"}, {11, "Extreme"}, {20, "Extreme"},
        {2.995, nullptr}, {20.5, nullptr}, {-1, nullptr},
    };
    for (const Case &c : cases) {
        // Puts the view model in a known state before the case: status Moderate and previous value
        // 4. Without it, a case outside the bands would show what the case before it left behind.
        vm.SetHourlyForecastPoints(Hours({4, 4.5, 5}, 1)); // a Moderate run first
        vm.SetHourlyForecastPoints(Hours({1, c.index, 2}, 1));
        // The current value is taken over whether or not a band holds it. For 2.995 it changes,
        // while the status stays Moderate and the previous value stays 4 instead of becoming 1.
        EXPECT_EQ(vm.CurrentValue(), c.index);
        EXPECT_EQ(vm.CurrentStatusText(), c.band ? c.band : "Moderate") << c.index;
        // Outside every band the neighbours keep the earlier run's values.
        EXPECT_EQ(vm.PreviousValue(), c.band ? 1.0 : 4.0) << c.index;
    }
    vm.SetHourlyForecastPoints(Hours({1, 20.5, 2}, 1));
    EXPECT_EQ(vm.CurrentValueText(), "20.5"); // the value text still follows
}

TEST_F(UvTile, MissingIndexesNeighboursAndYesterday)
{
    // Yesterday's hours are not needed; the first hour then has no previous one.
    vm.SetHourlyForecastPoints(Hours({2, 2.5}, 0));
    ExpectShown(vm, {"2.0", "Low", "", "2.5"}, "no yesterday");
    // The value is nullopt and not 0, since 0 is a real index.
    EXPECT_EQ(vm.PreviousValue(), std::nullopt);

    // The last hour of the list has no next one.
    vm.SetYesterdaysForecastPoints(Hours({None}));
    vm.SetHourlyForecastPoints(Hours({1, 2}, 1));
    // The previous hour is found in today's list, so yesterday's point without an index has no
    // effect yet.
    ExpectShown(vm, {"2.0", "Low", "1.0", ""}, "last hour");
    EXPECT_EQ(vm.NextValue(), std::nullopt);
    // Yesterday's last hour without an index gives an empty last-hour text.
    vm.SetHourlyForecastPoints(Hours({1, 2}, 0));
    ExpectShown(vm, {"1.0", "Low", "", "2.0"}, "yesterday without index");

    // A current hour without an index: no value, an empty text, the status as it was.
    vm.SetHourlyForecastPoints(Hours({9, None, 9}, 1));
    EXPECT_EQ(vm.CurrentValue(), std::nullopt);
    // Only the current value and its text change. "Low" and "2.0" are left from the run before,
    // and the 9s on both sides are not taken over.
    ExpectShown(vm, {"", "Low", "", "2.0"}, "current without index");

    // No current hour, or no hours: nothing changes.
    vm.SetHourlyForecastPoints(Hours({5, 6}));
    // Two separate cases in a row: hours of which none is current, then an empty list. The state
    // checked below must survive both.
    vm.SetHourlyForecastPoints({});
    ExpectShown(vm, {"", "Low", "", "2.0"}, "no current hour");
}

TEST_F(UvTile, NothingIsShownBeforeARunAndTheSameHoursAreNoChange)
{
    // isNull is stricter than a comparison with "", which a null QString also passes. It tells a
    // text that was not set from one set to empty.
    EXPECT_TRUE(vm.CurrentValueText().isNull());
    EXPECT_TRUE(vm.CurrentStatusText().isNull());
    // Kept in a variable so that the very same points can be given a second time.
    const HourlyForecastList hours = Hours({5.45}, 0);
    vm.SetHourlyForecastPoints(hours);
    EXPECT_EQ(vm.CurrentValueText(), "5.5");
    // The spy is attached after the first set, so its count starts at 0 for the repeated one.
    QSignalSpy changes(&vm, &UvWidgetViewModel::HourlyForecastPointsChanged);
    vm.SetHourlyForecastPoints(hours);
    EXPECT_EQ(changes.count(), 0);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // The index is equal but the point is newly made, and that counts as a change. The new run
    // formats with the locale of the moment, hence the comma in "5,5".
    vm.SetHourlyForecastPoints(Hours({5.45}, 0));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(vm.CurrentValueText(), "5,5");
}

// Works on static functions, so it needs neither a view model nor the fixture's locale.
TEST(UvBands, FiveBandsOnTheirBrushesAndTheAdviceOfEach)
{
    const RangeItemList ranges = UvWidgetViewModel::DefaultRanges();
    // Must hold before going on, because entries 3 and 4 are read by index below.
    ASSERT_EQ(ranges.size(), 5);
    EXPECT_EQ(ranges[3].Label(), "Very High");
    EXPECT_EQ(ranges[3].BrushKey(), "ThemeUvVeryHighBrush");
    EXPECT_EQ(ranges[4].Range(), QList<double>({11.0, 20.0}));

    // The first piece of text is looked for in the opening paragraph and the second in the middle
    // one, so a swapped paragraph or a wrong band fails.
    struct Case { const char *label; const char *first, *second; };
    const Case cases[] = {
        {"Low", "means low danger from the Sun's UV rays", "broad spectrum SPF 15 sunscreen."},
        {"Moderate", "3 to 5 means moderate risk", "Stay in shade near midday, when the sun is strongest."},
        {"High", "Protection against skin and eye damage is needed.", "Reduce time in the sun between"},
        {"Very High", "can burn quickly.", "Minimize sun exposure between 10 a.m. and 4 p.m. If outdoors, seek shade"},
        {"Extreme", "can burn in minutes.", "Try to avoid sun exposure"},
    };
    for (const Case &c : cases) {
        // Blank lines separate the paragraphs. The count is asserted because all three are then
        // read by index.
        const QStringList paragraphs = UvWidgetViewModel::GetStatusDescription(c.label).split("\n\n");
        ASSERT_EQ(paragraphs.size(), 3) << c.label;
        EXPECT_TRUE(paragraphs[0].contains(c.first)) << c.label;
        EXPECT_TRUE(paragraphs[1].contains(c.second)) << c.label;
        // The five last paragraphs share this ending but not their beginning: Low has "Bright
        // surfaces, sand" where High has "Bright surfaces, such as sand". The two checks below pin
        // that difference.
        EXPECT_TRUE(paragraphs[2].endsWith("will increase UV exposure.")) << c.label;
    }
    EXPECT_EQ(UvWidgetViewModel::GetStatusDescription("Low").split("\n\n")[2],
              "Bright surfaces, sand, water, and snow, will increase UV exposure.");
    EXPECT_TRUE(UvWidgetViewModel::GetStatusDescription("High").endsWith(
        "after swimming or sweating.\n\nBright surfaces, such as sand, water, and snow, will increase UV exposure."));
    // A label that is no band gives this sentence, without the three paragraphs.
    EXPECT_EQ(UvWidgetViewModel::GetStatusDescription("Unknown"), "Unknown UV index status.");
}

TEST_F(UvTile, ARunSetsItsPropertiesInItsFixedOrder)
{
    QStringList order;
    // Connected before the hours are set, so that the first change is recorded as well.
    QObject::connect(&vm, &UvWidgetViewModel::PropertyChanged,
                     [&order](QObject *, const QString &name) { order.append(name); });
    // An hour inside a band with neighbours on both sides makes the run set everything it can. The
    // input is announced first, then the current hour, the previous and the next, each value ahead
    // of its text.
    vm.SetHourlyForecastPoints(Hours({1, 2, 3}, 1));
    EXPECT_EQ(order, QStringList({"HourlyForecastPoints", "CurrentValue", "CurrentValueText", "CurrentStatusText",
                                  "CurrentStatusDescriptionText", "PreviousValue", "PreviousHourText", "NextValue",
                                  "NextHourText"}));
}
