// SPDX-License-Identifier: MIT
#include "app/Controls/AqiScale.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Corvanel::Weather::Controls {

namespace {

// Works out the geometry of the AQI bar: an index becomes a percentage, the percentage a pointer
// position, and a width the edges of six weighted cells. CellPaths and OutlinePath both take their
// edges from CellEdges, so fills and dividers meet at the same x for the same width. Both draw
// through RoundedRect, which writes SVG path text with numbers of up to 10 significant digits. No
// state is kept between calls.
QString Number(double value)
{
    return QString::number(value, 'g', 10);
}

// A rectangle from left to right, its left corners rounded by leftRadius and its right ones by
// rightRadius (clockwise from the top-left).
QString RoundedRect(double left, double top, double right, double bottom, double leftRadius,
                    double rightRadius)
{
    // Each radius is capped at half the shorter side, so two arcs on one side cannot overlap: a
    // cell 10 by 12 allows at most 5.
    const double half = std::min(right - left, bottom - top) / 2;
    const double l = std::clamp(leftRadius, 0.0, half);
    const double r = std::clamp(rightRadius, 0.0, half);
    QString path = QStringLiteral("M %1 %2 L %3 %2").arg(Number(left + l), Number(top), Number(right - r));
    // A zero radius leaves its arcs out, and the lines then meet in a square corner.
    if (r > 0)
        path += QStringLiteral(" A %1 %1 0 0 1 %2 %3").arg(Number(r), Number(right), Number(top + r));
    path += QStringLiteral(" L %1 %2").arg(Number(right), Number(bottom - r));
    if (r > 0)
        path += QStringLiteral(" A %1 %1 0 0 1 %2 %3").arg(Number(r), Number(right - r), Number(bottom));
    path += QStringLiteral(" L %1 %2").arg(Number(left + l), Number(bottom));
    if (l > 0)
        path += QStringLiteral(" A %1 %1 0 0 1 %2 %3").arg(Number(l), Number(left), Number(bottom - l));
    path += QStringLiteral(" L %1 %2").arg(Number(left), Number(top + l));
    if (l > 0)
        path += QStringLiteral(" A %1 %1 0 0 1 %2 %3").arg(Number(l), Number(left + l), Number(top));
    return path + QStringLiteral(" Z");
}

} // namespace

double AqiScale::ScaledValue(std::optional<double> value)
{
    return value ? *value * 100.0 / MaxProgressValue : 0.0;
}

double AqiScale::PointerTip(double scaledValue)
{
    // NaN is tested first because its comparisons are false and std::clamp would pass it through.
    // A value of 120 is held at 100 and puts the tip at 6 + 296 = 302; 50 puts it at 154.
    const double held = std::isnan(scaledValue) ? 0.0 : std::clamp(scaledValue, 0.0, 100.0);
    return TrackInset + TrackWidth * held / 100.0;
}

std::array<double, 7> AqiScale::CellEdges(double width)
{
    const int total = std::accumulate(CellWeights.begin(), CellWeights.end(), 0);
    std::array<double, 7> edges{};
    int sum = 0;
    for (size_t i = 0; i < CellWeights.size(); ++i) {
        sum += CellWeights[i];
        // The running sum is taken over the total weight of 50: at width 296, edges[1] is 296 * 5
        // / 50 = 29.6 and edges[5] is 296 * 30 / 50 = 177.6.
        edges[i + 1] = width * sum / total;
    }
    // Set outright, so that no rounding keeps the last cell from ending exactly at width.
    edges[6] = width;
    return edges;
}

QStringList AqiScale::CellPaths(double width, double height, double radius)
{
    const auto edges = CellEdges(width);
    QStringList paths;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        paths << RoundedRect(edges[i], 0, edges[i + 1], height, i == 0 ? radius : 0,
                             i + 2 == edges.size() ? radius : 0);
    return paths;
}

QString AqiScale::OutlinePath(double width, double height, double radius)
{
    // A stroke 2 wide is centred on its line: the border runs 1 inside the bounds.
    constexpr double half = 1.0;
    // The radius shrinks with the inset, so the stroke's outer side keeps the radius asked for: 5
    // becomes 4 on the centre line.
    QString path = RoundedRect(half, half, width - half, height - half, radius - half, radius - half);
    const auto edges = CellEdges(width);
    // Inner edges only. Each divider starts and ends where the border's inner side lies: from 2 to
    // 10 at height 12.
    for (size_t i = 1; i + 1 < edges.size(); ++i)
        path += QStringLiteral(" M %1 %2 L %1 %3").arg(Number(edges[i]), Number(2 * half), Number(height - 2 * half));
    return path;
}

} // namespace Corvanel::Weather::Controls
