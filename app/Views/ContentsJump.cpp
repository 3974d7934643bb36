// SPDX-License-Identifier: MIT
#include "app/Views/ContentsJump.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Weather::Views {

// Turns a heading's place in the visible area into a scroll offset clamped between 0 and the end:
// at offset 300, a heading at 200 gives 300 + 200 - 12 = 488.
double ContentsJump::TargetOffset(double currentOffset, double headingTop, double maxOffset)
{
    const double end = std::isfinite(maxOffset) ? std::max(0.0, maxOffset) : 0.0;
    const double wanted = currentOffset + headingTop - HeadingGap;
    // A NaN would pass through clamp unchanged, so a target that is not finite keeps the current
    // offset.
    if (!std::isfinite(wanted))
        return std::clamp(std::isfinite(currentOffset) ? currentOffset : 0.0, 0.0, end);
    return std::clamp(wanted, 0.0, end);
}

} // namespace Corvanel::Weather::Views
