// SPDX-License-Identifier: MIT
#include "app/Widgets/Pressure/PressureWidgetViewModel.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::BarometerUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// One point per pressure (hPa, NaN for none); the hour at `current` is the current one.
HourlyForecastList Hours(std::initializer_list<double> pressures, int current = -1)
{
    // The counter also steps over entries without a pressure, so `current` is a plain position in
    // the list: Hours({1000, None, 1001}, 1) flags the missing entry. The default of -1 matches no
    // position, which gives a list without a current hour.
    HourlyForecastList list;
    int i = 0;
    for (double hPa : pressures) {
        auto point = std::make_shared<HourlyForecastPoint>();
        // A NaN leaves the pressure unset, so the point has no value at all instead of holding
        // NaN.
        if (!std::isnan(hPa))
            point->SetPressureMsl(hPa);
        point->SetIsCurrent(i++ == current);
        list.push_back(point);
    }
    return list;
}

// NaN never compares equal, not even to itself, so this marker has to be tested with std::isnan
// and not with ==.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// The field order must match the brace lists in TextsOf and in the tests: all five are strings, so
// a swapped pair would still compile.
struct Shown {
    QString value, preference, status, previous, next;
};

Shown TextsOf(const PressureWidgetViewModel &vm)
{
    return {vm.CurrentValueText(), vm.CurrentPreferenceText(), vm.CurrentStatusText(), vm.PreviousHourText(),
            vm.NextHourText()};
}

// A failure is reported at a line in this helper, so `where` names the step of the test that
// called it. QString treats null and empty as equal, so an expected "" also accepts a text that
// was never set.
void ExpectShown(const PressureWidgetViewModel &vm, const Shown &expected, const char *where)
{
    const Shown actual = TextsOf(vm);
    EXPECT_EQ(actual.value, expected.value) << where;
    EXPECT_EQ(actual.preference, expected.preference) << where;
    EXPECT_EQ(actual.status, expected.status) << where;
    EXPECT_EQ(actual.previous, expected.previous) << where;
    EXPECT_EQ(actual.next, expected.next) << where;
}

// Each test gets its own fixture, so `vm` starts without a unit or hours. The default locale is
// global to the process and has to be put back for later tests.
class PressureTile : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    PressureWidgetViewModel vm;
};

} // namespace

TEST_F(PressureTile, ShowsTheCurrentHourItsBandAndItsNeighbours)
{
    vm.SetBarometerUnits(BarometerUnits::HPa);
    // Yesterday's hours go in before today's, so that the run started by the next line already
    // finds 1002.5 as the previous value.
    vm.SetYesterdaysForecastPoints(Hours({1001, 1002.5}));
    vm.SetHourlyForecastPoints(Hours({1013.25, 1012, 1014}, 0));
    // The first hour of today: the previous one is yesterday's last.
    ExpectShown(vm, {"1013.25", "1013.25 hPa", "Mid", "1002.50", "1012.00"}, "first hour");
    // The numbers stay as given, while the texts carry two decimals: 1002.5 is shown as "1002.50".
    EXPECT_EQ(vm.CurrentValue(), 1013.25);
    EXPECT_EQ(vm.IndicatorValue(), 1013.25);
    EXPECT_EQ(vm.PreviousValue(), 1002.5);
    EXPECT_EQ(vm.NextValue(), 1012);
    EXPECT_EQ(vm.CurrentStatusDescriptionText(), PressureWidgetViewModel::GetStatusDescription("Mid"));

    // With the current hour at index 2, both neighbours come from this list (985 and 975) and
    // yesterday's hours play no part.
    vm.SetHourlyForecastPoints(Hours({990, 985, 970.5, 975}, 2));
    ExpectShown(vm, {"970.50", "970.50 hPa", "Low", "985.00", "975.00"}, "third hour");

    // A change of unit converts only the preference text; the value text stays in hPa. 970.5 hPa
    // is about 28.66 inHg and 727.94 mmHg.
    vm.SetBarometerUnits(BarometerUnits::InHg);
    EXPECT_EQ(vm.CurrentValueText(), "970.50");
    EXPECT_EQ(vm.CurrentPreferenceText(), "28.66 inHg");
    vm.SetBarometerUnits(BarometerUnits::MmHg);
    EXPECT_EQ(vm.CurrentPreferenceText(), "727.94 mmHg");
}

TEST_F(PressureTile, BandsHoldTheirBoundsAndTheGapsBetweenThemHoldNothing)
{
    vm.SetBarometerUnits(BarometerUnits::HPa);
    vm.SetYesterdaysForecastPoints(Hours({1000}));
    struct Case { double hPa; const char *band; };
    // The cases put both ends of each band inside it: 865 to 979.99, 980 to 1040.99 and 1041 to
    // 1090. 979.995 and 1040.995 fall between two bands, 864.9 and 1090.1 beyond the outer ones.
    const Case cases[] = {{865, "Low"}, {979.99, "Low"}, {980, "Mid"}, {1040.99, "Mid"}, {1041, "High"},
                          {1090, "High"}, {979.995, nullptr}, {1040.995, nullptr}, {864.9, nullptr},
                          {1090.1, nullptr}};
    for (const Case &c : cases) {
        // This leaves "Mid" and a previous value of 1015 behind, so that a value kept from here
        // can be told from a new one.
        vm.SetHourlyForecastPoints(Hours({1015, 1016}, 1)); // a Mid run first
        vm.SetHourlyForecastPoints(Hours({c.hPa, c.hPa + 0.5, c.hPa - 0.5}, 0));
        EXPECT_EQ(vm.CurrentValue(), c.hPa);
        // For a real Mid value the status alone can't show whether it was set again. The previous
        // value can: 1000 comes from yesterday's list in a full run, 1015 is left from the run
        // before.
        EXPECT_EQ(vm.CurrentStatusText(), c.band ? c.band : "Mid") << c.hPa;
        // Outside every band the neighbours keep the earlier run's values.
        EXPECT_EQ(vm.PreviousValue(), c.band ? 1000.0 : 1015.0) << c.hPa;
    }
}

TEST_F(PressureTile, AValueOutsideEveryBandUpdatesOnlyTheValueTexts)
{
    vm.SetBarometerUnits(BarometerUnits::HPa);
    vm.SetYesterdaysForecastPoints(Hours({1010}));
    vm.SetHourlyForecastPoints(Hours({1012, 1015, 1018}, 1));
    // The description is taken while 1015 is in the Mid band, to compare after the step to 1095,
    // which is above the top bound of 1090.
    const QString description = vm.CurrentStatusDescriptionText();
    vm.SetHourlyForecastPoints(Hours({1094, 1095, 1096}, 1));
    // The neighbours stay 1012 and 1018 from the earlier list; 1094 and 1096 are not taken over.
    ExpectShown(vm, {"1095.00", "1095.00 hPa", "Mid", "1012.00", "1018.00"}, "1095");
    EXPECT_EQ(vm.CurrentStatusDescriptionText(), description);
    EXPECT_EQ(vm.IndicatorValue(), 1095);
}

TEST_F(PressureTile, NothingIsShownUntilTheInputsAllowARun)
{
    // The spy is attached before the first setter, so a count of 0 covers everything from the
    // start.
    QSignalSpy changes(&vm, &PressureWidgetViewModel::CurrentValueChanged);
    vm.SetHourlyForecastPoints(Hours({1013, 1014}, 0));
    EXPECT_EQ(changes.count(), 0); // no unit yet
    // isNull() tells a text never set from an empty one, which a comparison with "" could not.
    EXPECT_TRUE(vm.CurrentValueText().isNull());
    EXPECT_TRUE(std::isnan(vm.IndicatorValue()));

    // Hours that arrived before the unit are kept, and setting the unit starts the run they were
    // waiting for.
    vm.SetBarometerUnits(BarometerUnits::HPa);
    // Without yesterday's hours the tile still fills in; the first hour has no previous one.
    ExpectShown(vm, {"1013.00", "1013.00 hPa", "Mid", "", "1014.00"}, "no yesterday");
    EXPECT_EQ(vm.PreviousValue(), std::nullopt);
    // Yesterday's hours arriving late start a run too, and fill in the missing previous text.
    vm.SetYesterdaysForecastPoints(Hours({1009}));
    EXPECT_EQ(vm.PreviousHourText(), "1009.00");

    vm.SetHourlyForecastPoints(Hours({1020, 1021})); // no current hour: everything stays
    ExpectShown(vm, {"1013.00", "1013.00 hPa", "Mid", "1009.00", "1014.00"}, "no current hour");
    vm.SetHourlyForecastPoints({});
    EXPECT_EQ(vm.CurrentValue(), 1013);
}

TEST_F(PressureTile, MissingPressuresGiveNoValueAndEmptyTexts)
{
    vm.SetBarometerUnits(BarometerUnits::InHg);
    vm.SetYesterdaysForecastPoints(Hours({1010}));
    vm.SetHourlyForecastPoints(Hours({1012, 1013.25}, 1));
    // The last hour of the list has no next one.
    ExpectShown(vm, {"1013.25", "29.92 inHg", "Mid", "1012.00", ""}, "last hour");
    // The missing neighbour is nullopt as a number and "" as a text.
    EXPECT_EQ(vm.NextValue(), std::nullopt);

    // Both neighbours exist here but have no pressure, which shows the same as no neighbour.
    // Yesterday's 1010 does not step in, because the current hour is not the first.
    vm.SetHourlyForecastPoints(Hours({None, 1013, None}, 1));
    ExpectShown(vm, {"1013.00", "29.91 inHg", "Mid", "", ""}, "neighbours without pressure");

    // No current pressure: no value, no band for the indicator, the rest as it was.
    vm.SetHourlyForecastPoints(Hours({1000, None, 1001}, 1));
    EXPECT_EQ(vm.CurrentValue(), std::nullopt);
    EXPECT_TRUE(std::isnan(vm.IndicatorValue()));
    // The neighbour texts are still the empty ones of the run before; a full run would have shown
    // 1000.00 and 1001.00. "Mid" is left over in the same way.
    ExpectShown(vm, {"", "", "Mid", "", ""}, "current without pressure");
}

TEST_F(PressureTile, TheSameHoursAgainAreNoChangeNewHoursAreOne)
{
    vm.SetBarometerUnits(BarometerUnits::HPa);
    // The list is kept in a variable so that the second call passes the very same points.
    const HourlyForecastList hours = Hours({1013, 1014}, 0);
    vm.SetHourlyForecastPoints(hours);
    QSignalSpy changes(&vm, &PressureWidgetViewModel::HourlyForecastPointsChanged);
    vm.SetHourlyForecastPoints(hours);
    EXPECT_EQ(changes.count(), 0);
    // Hours makes new points on each call, so equal pressures still count as a change: the points
    // are compared by identity, not by content.
    vm.SetHourlyForecastPoints(Hours({1013, 1014}, 0));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(PressureTile, DescriptionsAreParagraphsOfTheirBand)
{
    EXPECT_EQ(PressureWidgetViewModel::GetStatusDescription("Low").split("\n\n").size(), 2);
    const QStringList mid = PressureWidgetViewModel::GetStatusDescription("Mid").split("\n\n");
    // This has to be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(mid.size(), 3);
    EXPECT_TRUE(mid[1].contains("a \"battleground\" where"));
    EXPECT_TRUE(mid[2].endsWith("weather-sensitive individuals"));
    EXPECT_EQ(PressureWidgetViewModel::GetStatusDescription("High").split("\n\n").size(), 3);
    // A name that is no band gives an empty description.
    EXPECT_EQ(PressureWidgetViewModel::GetStatusDescription("Unknown"), "");

    const RangeItemList ranges = PressureWidgetViewModel::DefaultRanges();
    ASSERT_EQ(ranges.size(), 3);
    // The ranges are ordered from low to high, so the High one is last.
    EXPECT_EQ(ranges[2].BrushKey(), "ThemePressureHighBrush");
}
