// SPDX-License-Identifier: MIT
#pragma once

#include <QSizeF>

namespace Corvanel::Weather::Widgets {

// Where the wind tile's arrowhead sits on its canvas: its top-left corner and its clockwise
// rotation about its own centre, in degrees.
struct WindIndicatorPlacement
{
    double Left = 0;
    double Top = 0;
    double Rotation = 0;

    friend bool operator==(const WindIndicatorPlacement &, const WindIndicatorPlacement &) = default;
};

// The arrowhead's centre lies Radius from the canvas's centre at the compass point the wind
// comes from (screen coordinates, y downwards: 0 degrees straight above, 90 to the right), and
// the arrowhead is turned so that its tip, which points to the upper right in the drawing,
// points at the centre.
class WindIndicatorLayout
{
public:
    static constexpr double Radius = 40;

    static WindIndicatorPlacement Place(int directionDegrees, QSizeF canvas, QSizeF arrow);
};

} // namespace Corvanel::Weather::Widgets
