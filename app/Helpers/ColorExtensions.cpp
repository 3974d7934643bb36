// SPDX-License-Identifier: MIT
#include "app/Helpers/ColorExtensions.h"

#include <QLinearGradient>

namespace Corvanel::Weather::Helpers {
namespace {

// Converts Qt colours, points and brushes into the forms the drawing side takes. Each colour is
// first brought to RGB, so one held as HSV is read by its red, green and blue bytes. ToSkiaShader
// tries the solid case and then the linear gradient, which builds its points and stops with the
// conversions above it. Here a byte is padded to two digits: 10 gives "0A".
QString Hex(int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

// Alpha leads: half-transparent red with alpha 128 gives "#80FF0000".
QString ColorExtensions::ToHex(const QColor &color) {
    const QColor rgb = color.toRgb();
    return QLatin1Char('#') + Hex(rgb.alpha()) + Hex(rgb.red()) + Hex(rgb.green()) + Hex(rgb.blue());
}

QString ColorExtensions::ToHexWithoutAlpha(const QColor &color) {
    const QColor rgb = color.toRgb();
    return QLatin1Char('#') + Hex(rgb.red()) + Hex(rgb.green()) + Hex(rgb.blue());
}

QRgb ColorExtensions::ToSkia(const QColor &color) {
    const QColor rgb = color.toRgb();
    return qRgba(rgb.red(), rgb.green(), rgb.blue(), rgb.alpha());
}

ColorExtensions::ColorF ColorExtensions::ToSkiaF(const QColor &color) {
    const QColor rgb = color.toRgb();
    return {float(rgb.red()) / 255.0f, float(rgb.green()) / 255.0f, float(rgb.blue()) / 255.0f,
            float(rgb.alpha()) / 255.0f};
}

ColorExtensions::PointF ColorExtensions::ToSkiaPoint(const QPointF &point) {
    return {float(point.x()), float(point.y())};
}

std::optional<QBrush> ColorExtensions::ToSkiaShader(const QBrush &brush) {
    if (auto shader = GetColorShader(brush))
        return shader;
    return GetLinearShader(brush);
}

std::optional<QBrush> ColorExtensions::GetColorShader(const QBrush &brush) {
    if (brush.style() != Qt::SolidPattern)
        return std::nullopt;
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
    return QBrush(QColor::fromRgba(ToSkia(brush.color())));
}

std::optional<QBrush> ColorExtensions::GetLinearShader(const QBrush &brush) {
    const QGradient *gradient = brush.gradient();
    // Radial and conical brushes carry a gradient too, so the style must be tested before the cast
    // to QLinearGradient.
    if (brush.style() != Qt::LinearGradientPattern || !gradient)
        return std::nullopt;
    const auto *linear = static_cast<const QLinearGradient *>(gradient);
    // The points are taken as they stand, whatever coordinate mode the brush uses.
    const PointF start = ToSkiaPoint(linear->start());
    const PointF end = ToSkiaPoint(linear->finalStop());
    QLinearGradient shader(QPointF(start.X, start.Y), QPointF(end.X, end.Y));
    QGradientStops stops;
    for (const QGradientStop &stop : linear->stops()) {
        const ColorF c = ToSkiaF(stop.second);
        stops.append({float(stop.first), QColor::fromRgbF(c.Red, c.Green, c.Blue, c.Alpha)});
    }
    shader.setStops(stops);
    // The source's own spread is not carried over: a repeating gradient comes out padded as well.
    shader.setSpread(QGradient::PadSpread);
    return QBrush(shader);
}

} // namespace Corvanel::Weather::Helpers
