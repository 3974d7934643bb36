// SPDX-License-Identifier: MIT
#include "app/Helpers/ColorExtensions.h"

#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QRadialGradient>

using Corvanel::Weather::Helpers::ColorExtensions;

namespace {

// Checks how ColorExtensions turns Qt colours, points and brushes into hex texts, packed numbers,
// float structures and shader brushes. The main things to keep are the channel order and which
// brush kinds yield a shader.
TEST(ColorExtensions, HexTexts) {
    EXPECT_EQ(ColorExtensions::ToHexWithoutAlpha(QColor(255, 0, 0)), "#FF0000");
    EXPECT_EQ(ColorExtensions::ToHexWithoutAlpha(QColor(0x12, 0xab, 0x0c, 0x40)), "#12AB0C");
    // Alpha comes first in the text, so an alpha of 0x80 with pure blue gives #800000FF; hex
    // digits are upper case.
    EXPECT_EQ(ColorExtensions::ToHex(QColor(0, 0, 0xff, 0x80)), "#800000FF");
    EXPECT_EQ(ColorExtensions::ToHex(QColor(0x0a, 0x0b, 0x0c)), "#FF0A0B0C");
}

TEST(ColorExtensions, DrawingTypes) {
    const QColor color(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(ColorExtensions::ToSkia(color), 0x44112233u);
    // Each channel is scaled from 0–255 to 0–1, in the order red, green, blue, alpha.
    EXPECT_EQ(ColorExtensions::ToSkiaF(color),
              (ColorExtensions::ColorF{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}));
    EXPECT_EQ(ColorExtensions::ToSkiaPoint(QPointF(0.5, -2.25)), (ColorExtensions::PointF{0.5f, -2.25f}));
}

TEST(ColorExtensions, ShaderForSolidAndLinearBrushesOnly) {
    const auto solid = ColorExtensions::ToSkiaShader(QBrush(QColor(1, 2, 3, 4)));
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->color(), QColor(1, 2, 3, 4));

    QLinearGradient gradient(QPointF(0, 0), QPointF(1, 0.5));
    // In object mode the points are fractions of the painted shape; the shader must keep them
    // unchanged.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0.0, QColor(255, 0, 0)}, {0.25, QColor(0, 255, 0)}, {1.0, QColor(0, 0, 255, 128)}});
    const auto linear = ColorExtensions::ToSkiaShader(QBrush(gradient));
    ASSERT_TRUE(linear && linear->gradient());
    // Must be fatal: the static_cast below is valid only for a linear gradient.
    ASSERT_EQ(linear->gradient()->type(), QGradient::LinearGradient);
    const auto *shader = static_cast<const QLinearGradient *>(linear->gradient());
    EXPECT_EQ(shader->start(), QPointF(0, 0));
    EXPECT_EQ(shader->finalStop(), QPointF(1, 0.5));
    EXPECT_EQ(shader->spread(), QGradient::PadSpread);
    ASSERT_EQ(shader->stops().size(), 3);
    EXPECT_DOUBLE_EQ(shader->stops()[1].first, 0.25);
    EXPECT_EQ(shader->stops()[2].second.rgba(), qRgba(0, 0, 255, 128));

    // A radial gradient and an empty brush give no shader, and no exception.
    EXPECT_FALSE(ColorExtensions::ToSkiaShader(QBrush(QRadialGradient(QPointF(0, 0), 1))));
    EXPECT_FALSE(ColorExtensions::ToSkiaShader(QBrush()));
}

} // namespace
