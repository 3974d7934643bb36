// SPDX-License-Identifier: MIT
#include "ui/Charts/RingGaugeGeometry.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Ui {

namespace {

// NaN, infinities and negative lengths all become 0.
double NonNegative(double value) { return std::isfinite(value) ? std::max(0.0, value) : 0.0; }

} // namespace

RingGaugeGeometry RingGaugeGeometry::Compute(const Input &input)
{
    RingGaugeGeometry g;
    g.Centre = QPointF(input.Size.width() / 2, input.Size.height() / 2);
    g.OuterRadius = NonNegative(std::min(input.Size.width(), input.Size.height()) / 2);
    const double innerLimit = std::min(NonNegative(input.InnerRadius), g.OuterRadius);
    // An item of 100 by 80 has outer radius 40, and ring width 5 puts the inner edge at 35. The
    // middle line is then 37.5, and a track 9 wide would run from 33 to 42 but is cut off at 40.
    g.InnerRadiusOfRing = std::max(innerLimit, g.OuterRadius - NonNegative(input.RingWidth));

    const double middle = (g.OuterRadius + g.InnerRadiusOfRing) / 2;
    const double halfTrack = NonNegative(input.TrackWidth) / 2;
    g.TrackOuterRadius = std::min(g.OuterRadius, middle + halfTrack);
    g.TrackInnerRadius = std::max(innerLimit, middle - halfTrack);

    const double start = std::isfinite(input.StartAngle) ? std::fmod(input.StartAngle, 360.0) : 0;
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    g.StartAngle = start < 0 ? start + 360 : start;
    const double fraction = std::isfinite(input.Value) && std::isfinite(input.MaxValue) &&
                                    input.MaxValue > 0
                                ? input.Value / input.MaxValue
                                : 0;
    // 30 of 100 sweeps 108 degrees; a value above the maximum stops at a full turn.
    g.SweepAngle = std::clamp(fraction, 0.0, 1.0) * 360;
    return g;
}

} // namespace Corvanel::Ui
