// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Corvanel::Weather::Controls {

// The AQI scale bar's numbers. The bar is 308 wide; its pointer track and the colour strip below
// it are both inset by 6 at each side, leaving 296 for the scale 0 to 500. The strip's six cells
// are weighted 5 : 5 : 5 : 5 : 10 : 20, so their edges fall at 50, 100, 150, 200 and 300, the
// limits of the US AQI categories.
class AqiScale
{
public:
    static constexpr double MaxProgressValue = 500.0;
    static constexpr double BarWidth = 308.0;
    static constexpr double TrackInset = 6.0;
    static constexpr double TrackWidth = BarWidth - 2 * TrackInset;
    static constexpr double StripHeight = 12.0;
    static constexpr double CornerRadius = 5.0;
    static constexpr std::array<int, 6> CellWeights{5, 5, 5, 5, 10, 20};

    // The index as a percentage of the scale: v * 100 / 500, not clamped (600 gives 120); none
    // gives 0.
    static double ScaledValue(std::optional<double> value);

    // Where the pointer's tip stands, from the bar's left edge: the percentage held within
    // 0 to 100 (NaN at 0) across the track.
    static double PointerTip(double scaledValue);

    // The seven cell edges across width, 0 first and width last.
    static std::array<double, 7> CellEdges(double width);

    // SVG path data of each cell's area, the outer corners of the first and last cells rounded by
    // radius, and of the cells' outline as one path: the strip's border 2 wide inside its bounds
    // and a divider 2 wide centred on each inner edge.
    static QStringList CellPaths(double width, double height, double radius);
    static QString OutlinePath(double width, double height, double radius);
};

} // namespace Corvanel::Weather::Controls
