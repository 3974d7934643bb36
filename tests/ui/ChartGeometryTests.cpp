// SPDX-License-Identifier: MIT
#include "ui/Charts/AxisTicks.h"
#include "ui/Charts/ColumnChartLayout.h"
#include "ui/Charts/RingGaugeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace Corvanel::Ui;

namespace {

// Checks the numbers behind the charts without drawing anything: axis separators and time ticks,
// the rectangles of a column chart, and the angles and radii of a ring gauge. Most tests walk a
// table of inputs and compare the results with values worked out by hand, naming the failing row
// in the message. The column chart tests share one input builder, which gives round pixel sizes,
// and change single fields where a case needs it. Much of the tables is about unusable input, such
// as NaN, reversed limits or a zero step, which must still give finite and bounded results.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Hour = 36'000'000'000; // time ticks
// Doubles of this size lie 128 ticks apart, so times near T0 are slightly rounded. That is why
// positions and steps derived from them are compared with a tolerance.
constexpr double T0 = 6.38e17;           // somewhere in 2023, in ticks

// A chart of n hourly slots with no labels: the plot is the item less the label gap below.
ColumnChartLayout::Input Hourly(std::vector<std::optional<double>> values, double slot = 34,
                                double maxBar = 32)
{
    ColumnChartLayout::Input in;
    // The label gap is added here because the layout takes it off again, which leaves a plot
    // exactly 200 high. With that, a value of 0.5 ends at pixel 100.
    in.Size = QSizeF(slot * static_cast<double>(values.size()), 200 + ColumnChartLayout::LabelGap);
    for (std::size_t i = 0; i < values.size(); ++i)
        in.Points.push_back({T0 + static_cast<double>(i) * Hour, values[i]});
    in.XInterval = Hour;
    in.MaxBarWidth = maxBar;
    in.ColumnPadding = 2;
    // Slightly below 0, so the pixel of value 0 lies a hair above the bottom of the plot: about
    // 199.9998 instead of 200.
    in.YMin = -0.000001;
    in.YMax = 1;
    return in;
}

} // namespace

// Whatever the limits and step, the list must hold at least one value and stay within
// MaxValueSeparators, since a step far too small for its range would otherwise ask for a huge
// number of lines.
TEST(AxisTicks, ValueSeparatorsAreBoundedForEverySetting)
{
    struct Case
    {
        const char *name;
        double min, max, step;
        std::vector<double> expected; // empty: only the bounds are checked
    };
    // A step that is zero, negative or NaN is replaced by a sixth of the range: 0.6 / 6 = 0.1
    // gives seven values. A maximum that is not above the minimum, or a range that overflows to
    // infinity as 1e308 - -1e308 does, leaves just the minimum.
    const std::vector<Case> cases = {
        {"sixths of 0.12 reach the top", -0.000001, 0.12, 0.02, {0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12}},
        {"defaults before the first rebuild", -0.000001, 1, 1, {0, 1}},
        {"step 0 gives sixths", 0, 0.6, 0, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
        {"negative step gives sixths", 0, 0.6, -0.1, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
        {"NaN step gives sixths", 0, 0.6, NaN, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
        {"maximum equal to minimum", 0.5, 0.5, 0.1, {0.5}},
        {"maximum below minimum", 1, -1, 0, {1}},
        {"infinite maximum", 0, Inf, 1, {0}},
        {"NaN minimum counts as 0", NaN, NaN, NaN, {0}},
        {"tiny step is widened", 0, 10, 0.0001, {}},
        {"denormal step over a huge range", -1e300, 1e300, 1e-300, {}},
        {"a range too wide for a double", -1e308, 1e308, 1, {-1e308}},
    };
    for (const Case &c : cases) {
        const std::vector<double> values = AxisTicks::ValueSeparators(c.min, c.max, c.step);
        // An assertion rather than an expectation, because front() and back() below need an
        // element.
        ASSERT_FALSE(values.empty()) << c.name;
        EXPECT_LE(values.size(), std::size_t(AxisTicks::MaxValueSeparators)) << c.name;
        if (!c.expected.empty()) {
            ASSERT_EQ(values.size(), c.expected.size()) << c.name;
            // 0 and -0 compare as equal here, so the sign of the first separator gets its own
            // check after the loop.
            for (std::size_t i = 0; i < values.size(); ++i)
                EXPECT_NEAR(values[i], c.expected[i], 1e-12) << c.name << " #" << i;
        } else {
            // Strictly rising values also prove that the step was widened: 1e300 + 1e-300 rounds
            // back to 1e300, so the raw step would repeat the same number.
            for (std::size_t i = 1; i < values.size(); ++i)
                EXPECT_GT(values[i], values[i - 1]) << c.name;
            EXPECT_GE(values.front(), c.min) << c.name;
            EXPECT_LE(values.back(), c.max) << c.name;
        }
    }
    // The first separator above -0.000001 is a plain 0, so no label reads "-0".
    EXPECT_FALSE(std::signbit(AxisTicks::ValueSeparators(-0.000001, 0.12, 0.02).front()));
}

// The minimum counts the gaps between ticks, not the ticks: a minimum of 4 over one hour gives
// five ticks, 15 minutes apart.
TEST(AxisTicks, TimeTicksFollowTheIntervalAndTheMinimumSeparators)
{
    struct Case
    {
        const char *name;
        double first, last, interval;
        int minSeparators;
        // 0 marks a row where the exact count is left open and the bound and the coverage are
        // checked instead.
        std::size_t count;
        double step;
    };
    // An interval of zero or NaN gives the two ends, and the minimum of 5 is not applied to them.
    // The year of seconds would need over 31 million ticks at its own interval.
    const std::vector<Case> cases = {
        {"36 hourly points", T0, T0 + 35 * Hour, Hour, 35, 36, Hour},
        {"minimum below the count changes nothing", T0, T0 + 9 * 24 * Hour, 24 * Hour, 1, 10, 24 * Hour},
        {"minimum above the count divides the interval", T0, T0 + Hour, Hour, 4, 5, Hour / 4},
        {"one point", T0, T0, Hour, 0, 1, 0},
        {"interval 0 gives the ends", T0, T0 + 5 * Hour, 0, 5, 2, 5 * Hour},
        {"NaN interval gives the ends", T0, T0 + 5 * Hour, NaN, 5, 2, 5 * Hour},
        {"a year of seconds stays bounded", 0, 365 * 24 * 3600.0, 1, 0, 0, 0},
        {"a huge minimum stays bounded", 0, 1, 1, 1'000'000, 0, 0},
    };
    for (const Case &c : cases) {
        const std::vector<double> ticks = AxisTicks::TimeTicks(c.first, c.last, c.interval, c.minSeparators);
        ASSERT_FALSE(ticks.empty()) << c.name;
        EXPECT_LE(ticks.size(), std::size_t(AxisTicks::MaxTimeTicks)) << c.name;
        EXPECT_DOUBLE_EQ(ticks.front(), c.first) << c.name;
        EXPECT_LE(ticks.back(), c.last) << c.name;
        if (c.count == 0) {
            // The last tick must come within a hundredth of the range of the end. Ticks cut off at
            // the bound, instead of spread wider, would stop far too early.
            EXPECT_GE(ticks.back(), c.last - (c.last - c.first) / 100) << c.name << ": covers the range";
            continue;
        }
        ASSERT_EQ(ticks.size(), c.count) << c.name;
        if (ticks.size() > 1) {
            // The tolerance of 1000 ticks is a tenth of a millisecond and covers the rounding of
            // times near T0.
            EXPECT_NEAR(ticks[1] - ticks[0], c.step, 1e3) << c.name;
        }
    }
    // A last time before the first gives an empty list, unlike the value separators, which keep
    // the minimum when the limits are reversed.
    EXPECT_TRUE(AxisTicks::TimeTicks(T0, T0 - Hour, Hour, 0).empty());
}

TEST(ColumnChartLayout, ColumnsSitInTheirSlots)
{
    // One value per slot; the plot is 200 high over -0.000001 .. 1.
    const std::vector<std::optional<double>> values = {0.5, 1, 0, std::nullopt, 0.25, 2, 0.000001};
    const ColumnChartLayout layout(Hourly(values));
    EXPECT_EQ(layout.Plot(), QRectF(0, 0, 34 * 7, 200));
    EXPECT_NEAR(layout.SlotWidth(), 34, 1e-9);
    struct Expected
    {
        bool drawn;
        double top;
    };
    // Top edges in pixels: 0.25 fills a quarter of 200 and so starts at 150. Zero and a missing
    // value both give an empty rectangle, while 0.000001 still counts as drawn although its column
    // is only about 0.0002 pixels high.
    const std::vector<Expected> expected = {
        {true, 100}, {true, 0}, {false, 0}, {false, 0}, {true, 150}, {true, 0} /* held at the top */, {true, 199.9996},
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QRectF column = layout.ColumnRect(i);
        ASSERT_EQ(!column.isEmpty(), expected[i].drawn) << "point " << i;
        if (!expected[i].drawn)
            continue;
        // x = i * (bar width + gap), centred in the slot: half the gap on each side.
        EXPECT_NEAR(column.left(), static_cast<double>(i) * 34 + 1, 1e-6) << "point " << i;
        EXPECT_NEAR(column.width(), 32, 1e-9) << "point " << i;
        EXPECT_NEAR(column.top(), expected[i].top, 1e-3) << "point " << i;
        // Columns end at the pixel of value 0, not at the bottom of the plot, which belongs to the
        // slightly lower YMin.
        EXPECT_NEAR(column.bottom(), layout.YToPixel(0), 1e-9) << "point " << i << ": stands on 0";
    }
}

TEST(ColumnChartLayout, ColumnWidthIsTheSlotLessPaddingAtMostTheMaximum)
{
    struct Case
    {
        double slot, maxBar, width;
    };
    // The padding is 2, so a slot of 50 leaves 48, and a slot of 100 is cut to the maximum of
    // 68.2. A maximum of 0 means no limit, hence 98. A slot of 1.5 is narrower than the padding,
    // and the width stops at 0 instead of turning negative.
    for (const Case &c : std::vector<Case>{{70.2, 68.2, 68.2}, {50, 68.2, 48}, {100, 68.2, 68.2},
                                           {100, 0, 98}, {1.5, 32, 0}}) {
        const ColumnChartLayout layout(Hourly({0.5, 0.5}, c.slot, c.maxBar));
        EXPECT_NEAR(layout.ColumnWidth(), c.width, 1e-9) << "slot " << c.slot;
        if (c.width > 0) {
            EXPECT_NEAR(layout.ColumnRect(1).center().x(), c.slot * 1.5, 1e-9) << "centred, slot " << c.slot;
        } else {
            EXPECT_TRUE(layout.ColumnRect(1).isEmpty());
        }
    }
}

TEST(ColumnChartLayout, HighlightBandCoversItsSlotDownToTheBaseline)
{
    const ColumnChartLayout layout(Hourly({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
    const double centre = T0 + 3 * Hour;
    // Half an hour either side of a point is exactly its slot, here pixels 102 to 136. The lower
    // value equals YMin, so the band reaches the bottom of the plot and not just the line of 0.
    const QRectF band = layout.SectionRect({centre - Hour / 2, centre + Hour / 2, -0.000001, 1, Qt::red});
    EXPECT_NEAR(band.left(), 3 * 34, 1e-6);
    EXPECT_NEAR(band.width(), 34, 1e-6);
    EXPECT_NEAR(band.top(), 0, 1e-9);
    EXPECT_NEAR(band.bottom(), 200, 1e-9);

    // Clipped to the plot, and nothing outside it.
    const QRectF tall = layout.SectionRect({T0 - 5 * Hour, T0, -5, 5, Qt::red});
    // T0 lies in the middle of the first slot, so after clipping half a slot remains, 0 to 17.
    EXPECT_EQ(tall, QRectF(0, 0, 17, 200));
    EXPECT_TRUE(layout.SectionRect({T0 + 10 * Hour, T0 + 11 * Hour, 0, 1, Qt::red}).isEmpty());
}

TEST(ColumnChartLayout, TitleAndLabelsStandLeftOfThePlot)
{
    ColumnChartLayout::Input in = Hourly({0.5, 0.5, 0.5});
    in.Size = QSizeF(300, 220);
    in.YLabelWidth = 30;
    in.LabelHeight = 20;
    in.TitleHeight = 22;
    in.TitlePadding = {0, 0, 0, 20};
    const ColumnChartLayout layout(in);
    // The title takes its height of 22 as width, then come the fourth padding entry of 20, the
    // label width of 30 and the gap. The plot also starts 10 down, which is half the label height.
    const double left = 22 + 20 + 30 + ColumnChartLayout::LabelGap;
    EXPECT_EQ(layout.Plot(), QRectF(left, 10, 300 - left, 220 - 20 - ColumnChartLayout::LabelGap - 10));
    EXPECT_NEAR(layout.YLabelRight(), left - ColumnChartLayout::LabelGap, 1e-9);
    EXPECT_NEAR(layout.TitleBox().center().x(), 11, 1e-9);
    EXPECT_NEAR(layout.TitleBox().center().y(), layout.Plot().center().y(), 1e-9);
    EXPECT_NEAR(layout.XLabelTop(), layout.Plot().bottom() + ColumnChartLayout::LabelGap, 1e-9);
}

TEST(ColumnChartLayout, FindsThePointUnderThePointerAndPlacesItsToolTip)
{
    const ColumnChartLayout layout(Hourly({0.5, 0.25, 1, std::nullopt}));
    struct Case
    {
        QPointF at;
        int index;
    };
    // The whole height of a slot answers, not just its column: y 10 is well above the columns of
    // 0.5 and 0.25, and the last slot is found although its point has no value. Above or below the
    // plot the answer is -1.
    for (const Case &c : std::vector<Case>{{{17, 150}, 0}, {{33.5, 10}, 0}, {{35, 10}, 1},
                                           {{135, 199}, 3}, {{50, -1}, -1}, {{50, 203}, -1}})
        EXPECT_EQ(layout.PointAt(c.at), c.index) << c.at.x() << "," << c.at.y();

    const QRectF tip = layout.ToolTipRect(1, {40, 30});
    EXPECT_NEAR(tip.center().x(), 34 + 17, 1e-9);
    EXPECT_NEAR(tip.bottom(), 150 - ColumnChartLayout::LabelGap, 1e-3);
    // A full column at the edge: the box stays inside the item.
    const QRectF edge = ColumnChartLayout(Hourly({1, 1})).ToolTipRect(1, {40, 30});
    // Centred on its column the box would span 31 to 71 in an item 68 wide, so it moves left to
    // 28. There is no room above a full column either, so the top is held at 0 and the box covers
    // the column.
    EXPECT_EQ(edge, QRectF(28, 0, 40, 30));
}

TEST(ColumnChartLayout, NoPointsOrBadLimitsStillMapFinitely)
{
    // Without points the item is also 0 wide, so slot width, time range and value range are all
    // degenerate at once. None of the divisions may let NaN or infinity through to the pixels.
    ColumnChartLayout::Input in = Hourly({});
    in.YMin = NaN;
    in.YMax = -3;
    in.XInterval = 0;
    const ColumnChartLayout layout(in);
    EXPECT_TRUE(std::isfinite(layout.XToPixel(T0)));
    EXPECT_TRUE(std::isfinite(layout.YToPixel(0.5)));
    EXPECT_TRUE(layout.ColumnRect(0).isEmpty());
    EXPECT_EQ(layout.PointAt({1, 1}), -1);
}

TEST(RingGaugeGeometry, ArcAnglesFollowFromAndTo)
{
    struct Case
    {
        const char *name;
        double from, value, max;
        double start, sweep;
    };
    // The sweep is value / max of 360 degrees, held between 0 and 360: 65 of 100 gives 234. In the
    // sun and moon rows a day is one turn with midnight at 90, so 07:12 is 90 + 7.2 * 15 = 198,
    // and the 9.6 hours until 16:48 are 40 percent, or 144 degrees.
    const std::vector<Case> cases = {
        {"sun 06:00 to 18:00", 180, 50, 100, 180, 180},
        {"sun 07:12 to 16:48", 198, 40, 100, 198, 144},
        {"moon from midnight to 10:30", 90, 43.75, 100, 90, 157.5},
        {"humidity 65 percent", 270, 65, 100, 270, 234},
        {"humidity on the index scale", 270, 0.65, 1, 270, 234},
        {"above the maximum is a full turn", 0, 150, 100, 0, 360},
        {"below zero is nothing", 0, -5, 100, 0, 0},
        {"no maximum is nothing", 0, 5, 0, 0, 0},
        {"NaN value is nothing", 0, NaN, 100, 0, 0},
        {"start folds into a turn", -90, 10, 100, 270, 36},
        {"start past a turn", 450, 10, 100, 90, 36},
    };
    for (const Case &c : cases) {
        RingGaugeGeometry::Input in;
        in.Size = {100, 100};
        in.StartAngle = c.from;
        in.Value = c.value;
        in.MaxValue = c.max;
        const RingGaugeGeometry g = RingGaugeGeometry::Compute(in);
        EXPECT_NEAR(g.StartAngle, c.start, 1e-9) << c.name;
        EXPECT_NEAR(g.SweepAngle, c.sweep, 1e-9) << c.name;
    }
}

TEST(RingGaugeGeometry, RingsLieAtTheOuterEdge)
{
    struct Case
    {
        QSizeF size;
        double inner, ring, track;
        double outer, ringInner, trackOuter, trackInner;
    };
    // The outer radius is half the shorter side. The ring grows inwards from there but stops at
    // the inner radius: 20 - 5 would be 15, yet a hole of 18 wins. A narrower track is centred in
    // the ring: between 50 and 39 the middle is 44.5, so a width of 3 runs from 46 to 43.
    const std::vector<Case> cases = {
        {{100, 100}, 20, 5, 5, 50, 45, 50, 45},   // the moon ring
        {{132, 132}, 20, 5, 5, 66, 61, 66, 61},   // the sun ring, outside it
        {{120, 100}, 0, 11, 3, 50, 39, 46, 43},   // a thin track under a wide arc
        {{40, 40}, 18, 5, 5, 20, 18, 20, 18},     // the hole limits the ring
        {{30, 30}, 20, 5, 5, 15, 15, 15, 15},     // no room: nothing drawn
    };
    for (const Case &c : cases) {
        RingGaugeGeometry::Input in;
        in.Size = c.size;
        in.InnerRadius = c.inner;
        in.RingWidth = c.ring;
        in.TrackWidth = c.track;
        const RingGaugeGeometry g = RingGaugeGeometry::Compute(in);
        // The centre is that of the item even when it is not square, so 120 by 100 gives (60, 50).
        EXPECT_EQ(g.Centre, QPointF(c.size.width() / 2, c.size.height() / 2));
        EXPECT_NEAR(g.OuterRadius, c.outer, 1e-9) << c.size.width();
        EXPECT_NEAR(g.InnerRadiusOfRing, c.ringInner, 1e-9) << c.size.width();
        EXPECT_NEAR(g.TrackOuterRadius, c.trackOuter, 1e-9) << c.size.width();
        EXPECT_NEAR(g.TrackInnerRadius, c.trackInner, 1e-9) << c.size.width();
    }
}
