// SPDX-License-Identifier: MIT
#include "ui/Panels/ElementLayout.h"
#include "ui/Panels/GridLayout.h"
#include "ui/Panels/StackLayout.h"
#include "ui/Panels/ViewboxLayout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Corvanel::Ui;

namespace {

// The layout arithmetic of grids, single elements, stacks and viewboxes is checked here on plain
// numbers, without items or a window. For the panels, Measure turns child sizes and the space on
// offer into a desired size, and Arrange turns a final size into positions. Inf stands for an axis
// without a limit, where a share of the space has no meaning and content decides.
constexpr double Inf = std::numeric_limits<double>::infinity();

// The sizes are compared first because the loop indexes both lists by the length of one. The
// tolerance is there because shares such as 0.4 of 160 are not exact in binary.
void ExpectSizes(const QList<double> &actual, const QList<double> &expected, const char *name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << name << " track " << i;
}

} // namespace

TEST(GridLayout, ParsesDefinitions)
{
    // A comma, a space or both separate the entries, and a bare star weighs 1.
    const auto defs = GridLength::ParseList("0.4*, Auto,160 *");
    ASSERT_EQ(defs.size(), 4);
    EXPECT_EQ(defs[0].Type, GridLength::Unit::Star);
    EXPECT_DOUBLE_EQ(defs[0].Value, 0.4);
    EXPECT_EQ(defs[1].Type, GridLength::Unit::Auto);
    EXPECT_EQ(defs[2].Type, GridLength::Unit::Pixel);
    EXPECT_DOUBLE_EQ(defs[2].Value, 160);
    EXPECT_EQ(defs[3].Type, GridLength::Unit::Star);
    EXPECT_DOUBLE_EQ(defs[3].Value, 1);
}

TEST(GridLayout, ResolvesOneAxis)
{
    using Cell = GridLayout::AxisCell;
    GridLength minStar = GridLength::Star(1);
    minStar.Min = 50;
    struct Case
    {
        const char *name;
        QList<GridLength> defs;
        double spacing;
        QList<Cell> cells;
        double available;
        QList<double> sizes;
        // This is what the axis asks for, not the sum of the track sizes: stars without content
        // fill 160 and still ask for 0.
        double desired;
    };
    // Weights 5, 5, 5, 5, 10 and 20 add up to 50, so in 296 a unit is 5.92 and 5* gets 29.6. A
    // span of 100 over two auto tracks, the first already 30, leaves 70 to split: 30 + 35 and 35.
    // With a gap of 10, a span of 50 needs just 40 from its tracks. For the star minimum, the even
    // share of 60 is 30, below 50, so the first star takes 50 and the other the remaining 10.
    const Case cases[] = {
        {"stars 0.4:0.2:0.4 in 160", GridLength::ParseList("0.4* 0.2* 0.4*"), 0, {}, 160, {64, 32, 64}, 0},
        {"stars 5:5:5:5:10:20 in 296", GridLength::ParseList("5* 5* 5* 5* 10* 20*"), 0, {}, 296,
         {29.6, 29.6, 29.6, 29.6, 59.2, 118.4}, 0},
        {"star content does not widen a star", GridLength::ParseList("* *"), 0, {{0, 1, 90}}, 100, {50, 50}, 90},
        {"auto, pixel, auto", GridLength::ParseList("Auto 110 Auto"), 0, {{0, 1, 10}, {1, 1, 122}, {2, 1, 8}}, 300,
         {10, 110, 8}, 128},
        {"auto and star, finite", GridLength::ParseList("* Auto"), 0, {{0, 1, 80}, {1, 1, 20}}, 150, {130, 20}, 100},
        {"star acts as auto unbounded", GridLength::ParseList("* Auto"), 0, {{0, 1, 80}, {1, 1, 20}}, Inf, {80, 20},
         100},
        {"span adds its excess to auto tracks", GridLength::ParseList("Auto Auto"), 0, {{0, 1, 30}, {0, 2, 100}}, Inf,
         {65, 35}, 100},
        {"span with spacing", GridLength::ParseList("Auto Auto"), 10, {{0, 2, 50}}, Inf, {20, 20}, 50},
        {"span over a star track leaves auto alone", GridLength::ParseList("* Auto"), 0, {{0, 2, 100}, {1, 1, 10}}, 100,
         {90, 10}, 100},
        {"pixel larger than the space leaves stars empty", GridLength::ParseList("100 *"), 0, {}, 80, {100, 0}, 100},
        {"star minimum", {minStar, GridLength::Star(1)}, 0, {}, 60, {50, 10}, 50},
        {"spacing between stars", GridLength::ParseList("* *"), 10, {}, 110, {50, 50}, 10},
        {"no definitions is one star", {}, 0, {{0, 1, 40}}, 70, {70}, 40},
        {"index and span are clamped", GridLength::ParseList("Auto Auto"), 0, {{5, 3, 12}}, Inf, {0, 12}, 12},
    };
    for (const Case &c : cases) {
        // No row expects -1, so an output that is never written fails.
        double desired = -1;
        const auto sizes = GridLayout::ResolveAxis({c.defs, c.spacing}, c.cells, c.available, &desired);
        ExpectSizes(sizes, c.sizes, c.name);
        EXPECT_NEAR(desired, c.desired, 1e-9) << c.name;
    }
}

TEST(GridLayout, ArrangesCellsWithSpansAndSpacing)
{
    // Three gaps of 4 come off the 412 first; the remaining 400 split by weight into 120, 92, 96
    // and 92.
    const GridLayout::Axis columns{GridLength::ParseList("0.3* 0.23* 0.24* 0.23*"), 4};
    const GridLayout::Axis rows{GridLength::ParseList("Auto 0.36* 0.32* 0.32*"), 0};
    // A cell is row, column, row span, column span and content size. The second spans two columns
    // and the gap between them: 120 + 4 + 92 = 216. The empty auto row has no height, so row 1
    // starts at 0.
    const QList<GridCell> cells = {{1, 0, 1, 1, {10, 10}}, {2, 0, 1, 2, {10, 10}}};
    const QSizeF size(412, 200);
    const auto tracks = GridLayout::Arrange(columns, rows, cells, size);
    ExpectSizes(tracks.first.Sizes, {120, 92, 96, 92}, "columns");
    ExpectSizes(tracks.second.Sizes, {0, 72, 64, 64}, "rows");
    EXPECT_EQ(GridLayout::CellRect(tracks, columns, rows, cells[0]), QRectF(0, 0, 120, 72));
    EXPECT_EQ(GridLayout::CellRect(tracks, columns, rows, cells[1]), QRectF(0, 72, 216, 64));
}

TEST(GridLayout, MeasureUnderUnboundedHeightSizesStarRowsToContent)
{
    // A fixed-width grid of rows "*, Auto" inside a viewbox: measured without a height limit.
    const GridLayout::Axis columns{GridLength::ParseList("0.4* 0.2* 0.4*"), 0};
    const GridLayout::Axis rows{GridLength::ParseList("* Auto"), 0};
    const QList<GridCell> cells = {{0, 0, 1, 3, {150, 98}}, {1, 0, 1, 1, {40, 22}}, {1, 2, 1, 1, {40, 22}}};
    // Without a height limit the star row takes its content's 98, and with the auto row's 22 that
    // makes 120. The width is the spanning cell's 150, not the 160 on offer.
    EXPECT_EQ(GridLayout::Measure(columns, rows, cells, {160, Inf}), QSizeF(150, 120));
    const auto tracks = GridLayout::Arrange(columns, rows, cells, {160, 120});
    ExpectSizes(tracks.second.Sizes, {98, 22}, "rows");
}

TEST(ElementLayout, PlacesWithinItsSlot)
{
    struct Case
    {
        const char *name;
        ElementLayout layout;
        QSizeF content;
        QRectF slot;
        QSizeF desired;
        QRectF placed;
    };
    // Each row starts from a default layout and states just what differs from it.
    auto with = [](auto change) {
        ElementLayout l;
        change(l);
        return l;
    };
    // The desired size includes the margin and the placed rectangle leaves it out. With the margin
    // of 12 on the right and 8 on top, content of 10 asks for 22 by 18 and ends up at x = 100 - 12
    // - 10 = 78. A bottom margin of -16 lets the element reach 126 in a slot of 110. An explicit
    // size may exceed the slot, while mere content is cut to it.
    const Case cases[] = {
        {"stretch fills", {}, {10, 10}, {0, 0, 100, 50}, {10, 10}, {0, 0, 100, 50}},
        {"centre", with([](ElementLayout &l) { l.Horizontal = l.Vertical = Alignment::Center; }), {10, 10},
         {0, 0, 100, 50}, {10, 10}, {45, 20, 10, 10}},
        {"end with margin", with([](ElementLayout &l) {
             l.Horizontal = Alignment::End;
             l.Vertical = Alignment::Start;
             l.Margin = {0, 8, 12, 0};
         }),
         {10, 10}, {0, 0, 100, 50}, {22, 18}, {78, 8, 10, 10}},
        {"explicit size under stretch is centred", with([](ElementLayout &l) { l.Width = 64; }), {10, 10},
         {0, 0, 100, 50}, {64, 10}, {18, 0, 64, 50}},
        {"explicit size larger than the slot is kept", with([](ElementLayout &l) {
             l.Width = 160;
             l.Horizontal = Alignment::Start;
         }),
         {10, 10}, {0, 0, 100, 50}, {160, 10}, {0, 0, 160, 50}},
        {"negative margin overlaps the next row", with([](ElementLayout &l) { l.Margin = {0, 0, 0, -16}; }),
         {100, 126}, {0, 0, 100, 110}, {100, 110}, {0, 0, 100, 126}},
        {"negative margins widen the slot", with([](ElementLayout &l) { l.Margin = {-10, 0, -10, 0}; }), {50, 20},
         {20, 0, 100, 20}, {30, 20}, {10, 0, 120, 20}},
        {"minimum size wins over content", with([](ElementLayout &l) {
             l.MinWidth = 30;
             l.Horizontal = Alignment::Start;
         }),
         {10, 10}, {0, 0, 100, 50}, {30, 10}, {0, 0, 30, 50}},
        {"content larger than the slot is cut", with([](ElementLayout &l) { l.Horizontal = Alignment::Center; }),
         {150, 10}, {0, 0, 100, 50}, {150, 10}, {0, 0, 100, 50}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.layout.DesiredSize(c.content), c.desired) << c.name;
        EXPECT_EQ(c.layout.Place(c.slot, c.content), c.placed) << c.name;
    }
}

TEST(StackLayout, StacksWithSpacingAndStretchesAcross)
{
    // The third child is hidden and counts for neither size nor gap: 9 + 12 + 5 and two gaps of 3
    // make 32.
    const QList<StackLayout::Child> children = {{{40, 9}}, {{60, 12}}, {{99, 99}, false}, {{20, 5}}};
    EXPECT_EQ(StackLayout::Measure(Orientation::Vertical, 3, children), QSizeF(60, 32));
    EXPECT_EQ(StackLayout::Measure(Orientation::Horizontal, 2.5, children), QSizeF(125, 12));
    EXPECT_EQ(StackLayout::Measure(Orientation::Vertical, 3, {}), QSizeF(0, 0));

    // The result keeps one entry for each child, hidden ones too, so indices still match. The
    // spare height of 40 - 32 is not shared out.
    const auto vertical = StackLayout::Arrange(Orientation::Vertical, 3, children, {80, 40});
    ASSERT_EQ(vertical.size(), 4);
    EXPECT_EQ(vertical[0], QRectF(0, 0, 80, 9));
    EXPECT_EQ(vertical[1], QRectF(0, 12, 80, 12));
    EXPECT_EQ(vertical[2].size(), QSizeF(0, 0));
    EXPECT_EQ(vertical[3], QRectF(0, 27, 80, 5));

    const auto horizontal = StackLayout::Arrange(Orientation::Horizontal, 2.5, children, {200, 30});
    EXPECT_EQ(horizontal[1], QRectF(42.5, 0, 60, 30));
    EXPECT_EQ(horizontal[3], QRectF(105, 0, 20, 30));
}

TEST(ViewboxLayout, FitsUniformly)
{
    struct Case { const char *name; QSizeF child; QSizeF available; double scale; QSizeF desired; };
    // The smaller of the two ratios decides: 320/160 is 2 and 480/120 is 4, so the scale is 2. An
    // unbounded axis sets no limit, and an empty child gets 1, since its ratios would divide by
    // zero.
    const Case cases[] = {
        {"fits the tighter axis", {160, 120}, {320, 480}, 2, {320, 240}},
        {"shrinks", {160, 120}, {80, 80}, 0.5, {80, 60}},
        {"unbounded height fits the width", {160, 120}, {80, Inf}, 0.5, {80, 60}},
        {"unbounded width fits the height", {160, 120}, {Inf, 240}, 2, {320, 240}},
        {"both unbounded keeps the size", {160, 120}, {Inf, Inf}, 1, {160, 120}},
        {"empty child", {0, 0}, {100, 100}, 1, {0, 0}},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(ViewboxLayout::Scale(c.child, c.available), c.scale) << c.name;
        EXPECT_EQ(ViewboxLayout::Measure(c.child, c.available), c.desired) << c.name;
    }
    // The height limits the scale to 2, so the child is 320 wide and half of the spare 80 goes on
    // its left.
    const auto placed = ViewboxLayout::Arrange({160, 120}, {400, 240});
    EXPECT_DOUBLE_EQ(placed.Scale, 2);
    EXPECT_EQ(placed.Offset, QPointF(40, 0));
}
