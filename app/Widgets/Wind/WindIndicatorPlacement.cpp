// SPDX-License-Identifier: MIT
#include "app/Widgets/Wind/WindIndicatorPlacement.h"

#include <cmath>
#include <numbers>

namespace Corvanel::Weather::Widgets {

WindIndicatorPlacement WindIndicatorLayout::Place(int directionDegrees, QSizeF canvas, QSizeF arrow)
{
    // Angle from the positive x axis, clockwise on screen; the remainder keeps the dividend's sign
    // (0 gives -90, 450 gives 0), which changes neither the position nor the tip's direction.
    const long long angle = (static_cast<long long>(directionDegrees) - 90) % 360;
    const double theta = double(angle) * std::numbers::pi / 180.0;
    WindIndicatorPlacement placement;
    placement.Left = Radius * std::cos(theta) + (canvas.width() - arrow.width()) * 0.5;
    placement.Top = Radius * std::sin(theta) + (canvas.height() - arrow.height()) * 0.5;
    placement.Rotation = double(angle + 225);
    return placement;
}

} // namespace Corvanel::Weather::Widgets
