// SPDX-License-Identifier: MIT
#include "app/Widgets/DailyForecast/DailyForecastWidgetViewModel.h"
#include "app/Widgets/ForecastColumnTexts.h"
#include "app/Widgets/ForecastStripColumns.h"
#include "app/Widgets/ForecastStripScroll.h"
#include "app/Widgets/HourlyForecast/HourlyForecastWidgetViewModel.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

template <typename Point>
std::vector<std::shared_ptr<Point>> Points(int count, int current)
{
    std::vector<std::shared_ptr<Point>> list;
    for (int i = 0; i < count; ++i) {
        auto point = std::make_shared<Point>();
        point->SetIsCurrent(i == current);
        list.push_back(point);
    }
    return list;
}

} // namespace

TEST(ForecastStripScroll, TheCurrentColumnsLeftEdgeWithinTheScrollRange)
{
    struct Case { std::size_t current, count; double total, viewport, offset; };
    const Case cases[] = {
        {14, 48, 1584, 600, 462},  // 33 per column
        {14, 48, 3168, 600, 924},  // the same row scaled to twice the width
        {14, 48, 0, 0, 0},         // before the first layout pass
        {0, 48, 1584, 600, 0},
        {47, 48, 1584, 600, 984},  // clamped to the end: 1584 − 600
        {40, 48, 1584, 2000, 0},   // the whole row visible: nothing to scroll
        {2, 14, 462, 200, 66},
        {14, 48, NaN, 600, 0},
        {14, 48, 1584, NaN, 462},  // an unknown viewport does not hold the offset back
        {14, 48, Inf, 600, 0},
        {3, 0, 1584, 600, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ForecastStripScroll::CurrentColumnOffset(c.current, c.count, c.total, c.viewport), c.offset)
            << c.current << " of " << c.count << " over " << c.total << " in " << c.viewport;
}

TEST(ForecastStripColumns, ThoseOnScreenAndOneOnEitherSide)
{
    struct Case { double row, scaled, offset, viewport; int first, last; };
    const Case cases[] = {
        {1584, 1584, 0, 264, 0, 9},        // 8 columns of 33 on screen, and the next
        {1584, 3168, 0, 264, 0, 5},        // scaled to twice the width: 4 on screen
        {1584, 3168, 924, 264, 13, 19},    // at column 14: 14 to 17, and 13 and 18
        {1584, 1584, 10, 264, 0, 10},      // a part of column 8 shows too
        {1584, 1584, 1320, 264, 39, 49},   // at the end: 40 to 47 (the range goes one beyond)
        {1584, 1584, 0, 0, 0, 1},          // no viewer width: the first
        {0, 0, 0, 600, 0, 1},              // no row yet: the first, for the row's height
        {1584, 0, 0, 600, 0, 1},           // a box without width
        {1584, NaN, 0, 600, 0, 1},
        {1584, Inf, 0, 600, 0, 1},
        {1584, 1584, -50, 264, 0, 9},      // a viewer pulled before its start
        {1584, 1584, 0, 1e300, 0, 1000001}, // no overflow
    };
    for (const Case &c : cases)
        EXPECT_EQ(ForecastStripColumns::Needed(c.row, c.scaled, c.offset, c.viewport),
                  (ForecastStripColumns::Range{c.first, c.last}))
            << c.row << " shown " << c.scaled << " at " << c.offset << " in " << c.viewport;
}

TEST(HourlyStrip, ScrollsToTheFirstCurrentHour)
{
    HourlyForecastWidgetViewModel vm;
    vm.ScrollToCurrent(1584, 600); // no hours: stays
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(0, 0));

    HourlyForecastList hours = Points<HourlyForecastPoint>(48, 14);
    hours[20]->SetIsCurrent(true); // only the first flagged hour counts
    vm.SetHourlyForecast(hours);
    vm.ScrollToCurrent(1584, 600);
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(462, 0));

    vm.SetScrollOffsetValue(QPointF(100, 0)); // the user scrolled
    vm.SetHourlyForecast(Points<HourlyForecastPoint>(48, -1));
    vm.ScrollToCurrent(1584, 600);
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(100, 0)); // no current hour: stays

    hours[3] = nullptr; // a hole in the list is skipped
    vm.SetHourlyForecast(hours);
    vm.ScrollToCurrent(3168, 600);
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(924, 0));
}

TEST(HourlyStrip, OnlyANewListIsAChange)
{
    HourlyForecastWidgetViewModel vm;
    const HourlyForecastList hours = Points<HourlyForecastPoint>(3, 1);
    vm.SetHourlyForecast(hours);
    QSignalSpy changes(&vm, &HourlyForecastWidgetViewModel::HourlyForecastChanged);
    vm.SetHourlyForecast(hours);
    EXPECT_EQ(changes.count(), 0);
    vm.SetHourlyForecast(Points<HourlyForecastPoint>(3, 1));
    EXPECT_EQ(changes.count(), 1);
}

TEST(DailyStrip, ScrollsToToday)
{
    DailyForecastWidgetViewModel vm;
    vm.SetDailyForecast(Points<DailyForecastPoint>(14, 0));
    vm.ScrollToCurrent(462, 200);
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(0, 0));
    vm.SetDailyForecast(Points<DailyForecastPoint>(14, 2));
    vm.ScrollToCurrent(462, 200);
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(66, 0));
    vm.SetDailyForecast(Points<DailyForecastPoint>(14, -1));
    vm.ScrollToCurrent(924, 200);
    EXPECT_EQ(vm.ScrollOffsetValue(), QPointF(66, 0));

    QSignalSpy changes(&vm, &DailyForecastWidgetViewModel::DailyForecastChanged);
    vm.SetDailyForecast(vm.DailyForecast());
    EXPECT_EQ(changes.count(), 0);
}

TEST(ForecastColumnTexts, ChanceOfPrecipitation)
{
    struct Case { const char *locale; std::optional<double> percent; const char *text; };
    const Case cases[] = {
        {"en_US", 30, "30%"}, {"en_US", 0, "0%"}, {"en_US", 100, "100%"}, {"en_US", 12.5, "13%"},
        {"en_US", std::nullopt, "%"}, {"de_DE", 1234, "1.234%"},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ForecastColumnTexts::Precipitation(c.percent), c.text) << c.text;
    }
    QLocale::setDefault(QLocale::c());
}
