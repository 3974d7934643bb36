// SPDX-License-Identifier: MIT
#include "app/Controls/BottomLastStackLayout.h"

#include <gtest/gtest.h>

using Corvanel::Weather::Controls::BottomLastStackLayout;

// Checks the sizes and places for a gap of 4 and a margin of 8. Three children need 40 + 4 + 40 +
// 8 + 30 = 122, while a lone child measures just its own 30. Arranging stretches them to the full
// width and puts the last at 300 - 8 - 30 = 262.
TEST(BottomLastStackLayout, StacksFromTheTopAndPinsTheLastChildAboveTheBottomMargin)
{
    struct Case {
        const char *name;
        QList<QSizeF> children;
        QSizeF desired;
        QList<QRectF> placed; // in a final size of 50 by 300
    };
    const Case cases[] = {
        {"none", {}, {0, 0}, {}},
        {"one child", {{20, 30}}, {20, 30}, {{0, 262, 50, 30}}},
        {"two children", {{20, 40}, {30, 30}}, {30, 78}, {{0, 0, 50, 40}, {0, 262, 50, 30}}},
        {"three children", {{20, 40}, {10, 40}, {30, 30}}, {30, 122},
         {{0, 0, 50, 40}, {0, 44, 50, 40}, {0, 262, 50, 30}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BottomLastStackLayout::Measure(c.children, 4, 8), c.desired) << c.name;
        EXPECT_EQ(BottomLastStackLayout::Arrange(c.children, 4, 8, {50, 300}), c.placed) << c.name;
    }
}

// The last child still goes to 60 - 8 - 30 = 22, above the second one's top at 44; nothing
// shrinks.
TEST(BottomLastStackLayout, TooLittleHeightLetsTheLastChildOverlapTheOthers)
{
    const QList<QSizeF> children{{20, 40}, {20, 40}, {20, 30}};
    const QList<QRectF> placed = BottomLastStackLayout::Arrange(children, 4, 8, {20, 60});
    EXPECT_EQ(placed[1], QRectF(0, 44, 20, 40));
    EXPECT_EQ(placed[2], QRectF(0, 22, 20, 30));
}
