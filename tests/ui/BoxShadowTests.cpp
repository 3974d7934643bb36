// SPDX-License-Identifier: MIT
#include "ui/Drawing/BoxShadow.h"

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

TEST(BoxShadow, ParsesTheToolkitText)
{
    const auto shadow = BoxShadow::Parse("0 2 16 0 #26000000");
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->OffsetX, 0);
    EXPECT_EQ(shadow->OffsetY, 2);
    EXPECT_EQ(shadow->Blur, 16);
    EXPECT_EQ(shadow->Spread, 0);
    EXPECT_EQ(shadow->Color.rgba(), 0x26000000u);
    EXPECT_FALSE(BoxShadow::Parse(""));
    EXPECT_FALSE(BoxShadow::Parse("0 2 x 0 #26000000"));
    EXPECT_FALSE(BoxShadow::Parse("0 2 16 0 #zz"));
}

TEST(BoxShadow, NineSliceFadesFromTheColourInsideToNothingOutside)
{
    const QImage image = BoxShadow::NineSlice(16, 12, QColor::fromRgba(0x26000000));
    const int margin = BoxShadow::SliceMargin(16, 12);
    ASSERT_EQ(image.width(), 2 * margin + 1);
    ASSERT_EQ(image.height(), image.width());
    const int mid = margin;
    EXPECT_NEAR(qAlpha(image.pixel(mid, mid)), 0x26, 1);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, mid)), 0);
    // Monotonic from the outer edge to the middle along the centre line.
    int previous = -1;
    for (int x = 0; x <= mid; ++x) {
        const int a = qAlpha(image.pixel(x, mid));
        EXPECT_GE(a, previous) << x;
        previous = a;
    }
    // A sharp shadow (no blur) is the plain colour right up to the edge.
    const QImage sharp = BoxShadow::NineSlice(0, 0, QColor::fromRgba(0x80FF0000));
    EXPECT_EQ(sharp.pixel(0, sharp.height() / 2), 0x80FF0000u);
}
