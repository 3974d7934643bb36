// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QString>
#include <QtGui/qrgb.h>

#include <optional>

namespace Corvanel::Weather::Helpers {

// Colour conversions for the coloured SVG icons and the chart items. The drawing side's types
// are Qt's: a 32-bit colour is a QRgb (0xAARRGGBB), a shader is a QBrush.
class ColorExtensions {
public:
    // Four channels in the range 0 to 1, single precision.
    struct ColorF {
        float Red = 0;
        float Green = 0;
        float Blue = 0;
        float Alpha = 0;
        friend bool operator==(const ColorF &, const ColorF &) = default;
    };
    struct PointF {
        float X = 0;
        float Y = 0;
        friend bool operator==(const PointF &, const PointF &) = default;
    };

    // "#AARRGGBB", upper-case digits.
    static QString ToHex(const QColor &color);
    // "#RRGGBB", upper-case digits; the alpha byte is dropped.
    static QString ToHexWithoutAlpha(const QColor &color);
    // The same four bytes packed as 0xAARRGGBB.
    static QRgb ToSkia(const QColor &color);
    static ColorF ToSkiaF(const QColor &color);
    static PointF ToSkiaPoint(const QPointF &point);
    // A solid brush gives a brush of its colour; a linear gradient gives a linear gradient from
    // its start to its end point with its stops, padded at the ends; any other brush gives none.
    static std::optional<QBrush> ToSkiaShader(const QBrush &brush);

private:
    static std::optional<QBrush> GetColorShader(const QBrush &brush);
    static std::optional<QBrush> GetLinearShader(const QBrush &brush);
};

} // namespace Corvanel::Weather::Helpers
