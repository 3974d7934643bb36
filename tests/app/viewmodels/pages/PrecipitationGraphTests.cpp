// SPDX-License-Identifier: MIT
#include "app/ViewModels/Charts/ChartTicks.h"
#include "app/ViewModels/PrecipitationGraph.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace Corvanel::Weather::ViewModels;
using Charts::ChartTicks;
using Charts::DateTimePoint;
using Units = Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Distance = Corvanel::Weather::Models::Implementation::DistanceUnits;

// Checks the figures behind the precipitation charts without any view model or store: axis limits
// and steps, the merged series with its band, the tick conversion and the label texts. Chart
// positions are ticks, a count that starts at midnight of 1 January of year 1, so the chart and
// label tests build their expected values with the same ChartTicks conversion that one test here
// pins to fixed numbers. The label tests run under a fixed locale, which their fixture sets and
// resets.
TEST(PrecipitationGraphTests, AxisLimitsAndSteps)
{
    // The limits are the maxima rounded up to two decimals, and the steps equal a sixth of the
    // limit rounded to two decimals: 1.234 gives 1.24, and 1.24 / 6 = 0.2067 gives 0.21. For a
    // very small maximum the limit stays at 0.01 while the step rounds down to 0.
    struct Case { int Count; double Bar; double Max; double Width; double Limit; double Step; } cases[] = {
        {36, PrecipitationGraph::HourlyBarWidth, 1.234, 1222, 1.24, 0.21},
        {36, PrecipitationGraph::HourlyBarWidth, 0.37, 1222, 0.37, 0.06},
        {30, PrecipitationGraph::HourlyBarWidth, 0.1 * 0.0393701, 1018, 0.01, 0.0},
        {13, PrecipitationGraph::DailyBarWidth, 12.0, 910.6, 12.0, 2.0},
    };
    for (const auto &c : cases) {
        const auto p = PrecipitationGraph::SetGraphProperties(c.Count, c.Bar, 100, c.Max);
        EXPECT_NEAR(p.Width, c.Width, 1e-9) << c.Max;
        EXPECT_EQ(p.SeparatorCount, c.Count - 1);
        EXPECT_DOUBLE_EQ(p.MaxLimit, c.Limit) << c.Max;
        EXPECT_DOUBLE_EQ(p.Step, c.Step) << c.Max;
    }
}

TEST(PrecipitationGraphTests, ChartPutsThePastInFrontUnlessTheForecastIsDry)
{
    const QDateTime start(QDate(2024, 5, 1), QTime(0, 0));
    QList<DateTimePoint> dry, past;
    for (int h = 0; h < 30; ++h)
        dry.append(DateTimePoint(start.addSecs(3600 * h), 0.0));
    // Six points from 18:00 to 23:00 of the day before, oldest first, so they join the forecast at
    // midnight without a gap or an overlap.
    for (int h = 1; h <= 6; ++h)
        past.append(DateTimePoint(start.addSecs(-3600 * (7 - h)), 2.5));
    // The band is placed on the point this predicate accepts, here the first forecast hour.
    const auto isFirst = [&](const DateTimePoint &p) { return p.DateTime == start; };

    const auto hidden = PrecipitationGraph::BuildChart(dry, past, 32, isFirst, start, std::chrono::minutes(30));
    EXPECT_FALSE(hidden.Show);
    EXPECT_EQ(hidden.Values.size(), 30); // the dry forecast alone, yesterday's rain ignored
    EXPECT_FALSE(hidden.Limits.has_value());

    // One wet hour among thirty is enough to show the chart, and the six past points then go in
    // front: 6 + 30 = 36.
    QList<DateTimePoint> wet = dry;
    wet[3].Value = 0.3;
    const auto shown = PrecipitationGraph::BuildChart(wet, past, 32, isFirst, start, std::chrono::minutes(30));
    ASSERT_TRUE(shown.Show);
    ASSERT_EQ(shown.Values.size(), 36);
    EXPECT_EQ(shown.Values.first().DateTime, past.first().DateTime);
    EXPECT_DOUBLE_EQ(shown.Limits->MaxLimit, 2.5); // yesterday's values count for the maximum
    ASSERT_EQ(shown.Sections.size(), 1);
    // The band reaches half an hour to each side of the current point, so it covers one hour
    // centred on 00:00.
    const qint64 half = 30LL * 60 * 1000 * ChartTicks::PerMillisecond;
    EXPECT_DOUBLE_EQ(shown.Sections[0].Xi, static_cast<double>(ChartTicks::FromDateTime(start) - half));
    EXPECT_DOUBLE_EQ(shown.Sections[0].Xj, static_cast<double>(ChartTicks::FromDateTime(start) + half));
    EXPECT_DOUBLE_EQ(shown.Sections[0].Yi, -0.000001);
    EXPECT_DOUBLE_EQ(shown.Sections[0].Yj, 2.5);
    EXPECT_EQ(shown.Sections[0].Fill, 0x40FFBF29u);

    // Without a point that the predicate accepts there is no band, even though the present time is
    // still passed in.
    const auto noCurrent = PrecipitationGraph::BuildChart(wet, {}, 32, [](const DateTimePoint &) { return false; },
                                                          start, std::chrono::minutes(30));
    EXPECT_TRUE(noCurrent.Sections.isEmpty());
}

TEST(PrecipitationGraphTests, TicksRoundTripOnTheWallClock)
{
    const QDateTime at(QDate(2024, 5, 1), QTime(15, 30));
    EXPECT_EQ(ChartTicks::FromDateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0))), 0);
    // A tick is 100 nanoseconds: 63,850,174,200 seconds from the first day of year 1 to this
    // moment, times 10,000,000.
    EXPECT_EQ(ChartTicks::FromDateTime(at), 638501742000000000LL);
    const QDateTime back = ChartTicks::ToDateTime(ChartTicks::FromDateTime(at));
    // Date and time are compared separately, so the test asks for the same wall clock reading and
    // not for the same time zone setting.
    EXPECT_EQ(back.date(), at.date());
    EXPECT_EQ(back.time(), at.time());
}

class PrecipitationLabels : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // The default locale is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // The cast loses nothing here: doubles of this size are 128 ticks apart, and a whole hour is
    // 36,000,000,000 ticks, a multiple of 128.
    static double Ticks(int hour) { return static_cast<double>(ChartTicks::FromDateTime(QDateTime(QDate(2024, 5, 7), QTime(hour, 0)))); }
};

TEST_F(PrecipitationLabels, HourlyAxisTooltipAndValues)
{
    // A negative position has no date and gives an empty label. Midnight shows the date in place
    // of the hour, and 04:00 stays blank while 03:00 and 15:00 are labelled.
    EXPECT_EQ(PrecipitationGraph::FormatHourlyLabelerX(-1, Units::TwelveHr), "");
    EXPECT_EQ(PrecipitationGraph::FormatHourlyLabelerX(Ticks(0), Units::TwelveHr), "(5/07)");
    EXPECT_EQ(PrecipitationGraph::FormatHourlyLabelerX(Ticks(3), Units::TwelveHr), "3 AM");
    EXPECT_EQ(PrecipitationGraph::FormatHourlyLabelerX(Ticks(15), Units::TwentyFourHr), "15:00");
    EXPECT_EQ(PrecipitationGraph::FormatHourlyLabelerX(Ticks(4), Units::TwelveHr), "");

    const Charts::ChartPoint point{DateTimePoint(QDateTime(QDate(2024, 5, 7), QTime(15, 0)), 1.0)};
    // "Now" holds for the whole hour of the point: 15:40 still belongs to the 15:00 point, 16:00
    // no longer does.
    EXPECT_EQ(PrecipitationGraph::FormatHourlyToolTipLabelX(point, Units::TwelveHr, QDateTime(QDate(2024, 5, 7), QTime(15, 40))),
              "Now: 5/07 - 3 PM");
    EXPECT_EQ(PrecipitationGraph::FormatHourlyToolTipLabelX(point, Units::TwentyFourHr, QDateTime(QDate(2024, 5, 7), QTime(16, 0))),
              "5/07 - 15:00");
    EXPECT_EQ(PrecipitationGraph::FormatDailyLabelerX(Ticks(0)), "5/07");
    EXPECT_EQ(PrecipitationGraph::FormatDailyToolTipLabelX(point, QDate(2024, 5, 7)), "Today: 5/07");
    EXPECT_EQ(PrecipitationGraph::FormatDailyToolTipLabelX(point, QDate(2024, 5, 8)), "5/07");

    // Metric amounts get one decimal here, imperial ones two or three: 0.1 is padded to 0.10, and
    // 0.0125 keeps a third digit.
    EXPECT_EQ(PrecipitationGraph::FormatRainValueLabelerY(1234.56, Distance::Metric), "1,234.6");
    EXPECT_EQ(PrecipitationGraph::FormatRainValueLabelerY(0.1, Distance::Imperial), "0.10");
    EXPECT_EQ(PrecipitationGraph::FormatRainValueLabelerY(0.0125, Distance::Imperial), "0.013");
}

} // namespace
