// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Views {

// The what's-new page's contents buttons: the vertical offset that brings a heading to a fixed
// distance below the top of the visible area, within the scrollable range.
class ContentsJump
{
public:
    ContentsJump() = delete;

    static constexpr double HeadingGap = 12;

    // headingTop is measured from the top of the visible area, so the current offset is added
    // back and the jump lands the same from any position. maxOffset is the extent less the
    // viewport (none or negative: nothing to scroll).
    static double TargetOffset(double currentOffset, double headingTop, double maxOffset);
};

} // namespace Corvanel::Weather::Views
