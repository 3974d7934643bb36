// SPDX-License-Identifier: MIT
#include "ui/Drawing/RectangleStroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Corvanel::Ui;

namespace {

// Checks how a rectangle's outline is cut into filled pieces from its size, stroke thickness and
// dash list. Dash lengths count in multiples of the thickness, so {1, 3} at thickness 2 means 2 on
// and 6 off. A size no wider or no taller than the stroke becomes a single line, while a larger
// one is walked clockwise from the top left. Exact pieces are pinned for chosen inputs, and a
// sweep over sizes and patterns checks containment, overlap and covered area.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<QRectF> Pieces(QSizeF size, double thickness, QList<double> dashes)
{
    return RectangleStrokePieces(size, thickness, dashes);
}

} // namespace

TEST(RectangleStroke, LinesAreDashedFromTheirStartDownTheMiddle)
{
    struct Case
    {
        const char *name;
        QSizeF size;
        double thickness;
        QList<double> dashes;
        std::vector<QRectF> pieces;
    };
    // Input that leaves nothing to draw must give an empty list, not an error. In the second case
    // {2, 1} means 4 on and 2 off, so the dash starting at 6 would reach 10 but is cut to 3 units
    // at the end, 9.
    const Case cases[] = {
        {"across, 2 on 6 off", {20, 2}, 2, {1, 3}, {{0, 0, 2, 2}, {8, 0, 2, 2}, {16, 0, 2, 2}}},
        {"down, the last dash cut at the end", {2, 9}, 2, {2, 1}, {{0, 0, 2, 4}, {0, 6, 2, 3}}},
        {"thinner than the stroke, centred on it", {10, 1}, 2, {}, {{0, -0.5, 10, 2}}},
        {"an odd list repeats once", {10, 2}, 2, {1}, {{0, 0, 2, 2}, {4, 0, 2, 2}, {8, 0, 2, 2}}},
        {"a negative gap counts as none", {10, 2}, 2, {2, -1}, {{0, 0, 4, 2}, {4, 0, 4, 2}, {8, 0, 2, 2}}},
        {"no positive dash", {10, 2}, 2, {0, 3}, {}},
        {"a length that is not a number", {10, 2}, 2, {NaN, 1}, {}},
        {"no thickness", {10, 0}, 0, {1, 3}, {}},
        {"a thickness that is not a number", {10, 2}, NaN, {1, 3}, {}},
        {"no length", {0, 2}, 2, {1, 3}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Pieces(c.size, c.thickness, c.dashes), c.pieces) << c.name;
}

TEST(RectangleStroke, ALongDenseLineStopsAtTheCap)
{
    // One dash and gap take 4 units, so without the cap this line would need 250 million pieces
    // and the infinite one below would never finish.
    EXPECT_EQ(Pieces({1e9, 2}, 2, {1, 1}).size(), MaxStrokePieces);
    EXPECT_EQ(Pieces({2, std::numeric_limits<double>::infinity()}, 2, {1, 1}).size(), MaxStrokePieces);
}

TEST(RectangleStroke, ABoxStrokeTurnsItsCornersSquare)
{
    // Solid: each side runs into the corner ahead of it.
    EXPECT_EQ(Pieces({10, 8}, 2, {}), (std::vector<QRectF>{{2, 0, 8, 2}, {8, 2, 2, 6}, {0, 6, 8, 2}, {0, 0, 2, 6}}));
    // 6 on 2 off around a 12 x 12 box (sides of 10 along the centre line): the second dash
    // starts 8 along the top and turns down the right side.
    const std::vector<QRectF> dashed = Pieces({12, 12}, 2, {3, 1});
    // Ends the test here if there are too few pieces, because the lines below index the vector
    // unchecked.
    ASSERT_GE(dashed.size(), 3u);
    EXPECT_EQ(dashed[0], QRectF(2, 0, 6, 2));
    // The second dash covers 8 to 14 along the path: 2 units fill the corner, and the remaining 4
    // become a separate piece down the right side.
    EXPECT_EQ(dashed[1], QRectF(10, 0, 2, 2));
    EXPECT_EQ(dashed[2], QRectF(10, 2, 2, 4));
}

// Pieces that overlapped would show darker under the shape's opacity.
TEST(RectangleStroke, BoxPiecesStayInsideAndNeverOverlap)
{
    const QSizeF sizes[] = {{40, 30}, {40, 3}, {3, 40}, {3, 3}, {5, 4}, {17.5, 9.25}};
    const QList<double> patterns[] = {{}, {1, 3}, {2, 1}, {0.7, 0.4, 1.3}};
    for (const QSizeF &size : sizes)
        for (const QList<double> &pattern : patterns) {
            const std::vector<QRectF> pieces = Pieces(size, 2, pattern);
            ASSERT_FALSE(pieces.empty()) << size.width() << "x" << size.height();
            double area = 0;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(pieces[i])) << size.width() << "x" << size.height() << " #" << i;
                area += pieces[i].width() * pieces[i].height();
                for (std::size_t j = 0; j < i; ++j) {
                    const QRectF both = pieces[i].intersected(pieces[j]);
                    // Neighbours may share an edge, so only an overlap in both directions counts.
                    // The tolerance absorbs rounding from lengths such as 0.7 * 2.
                    EXPECT_FALSE(both.width() > 1e-9 && both.height() > 1e-9)
                        << size.width() << "x" << size.height() << " #" << j << " and #" << i;
                }
            }
            if (pattern.isEmpty()) {
                // An unbroken stroke covers the band inside the bounds, and all of a box thinner
                // than two strokes.
                const double inner = std::max(0.0, size.width() - 4) * std::max(0.0, size.height() - 4);
                // For 40 x 30 the hole is 36 * 26 = 936, which leaves 264. For 3 x 3 the clamping
                // above stops -1 * -1 from counting as a hole of 1.
                EXPECT_NEAR(area, size.width() * size.height() - inner, 1e-9) << size.width() << "x" << size.height();
            }
        }
}
