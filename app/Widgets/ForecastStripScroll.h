// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace Corvanel::Weather::Widgets {

// Where a forecast strip scrolls to: the left edge of the current column. The columns share
// the strip's width equally.
struct ForecastStripScroll
{
    // The offset of column `current` of `count` over `totalWidth` (current · totalWidth / count),
    // kept between 0 and the scroll range (totalWidth − viewportWidth, at least 0). A width that
    // is not a finite number counts as 0.
    static double CurrentColumnOffset(std::size_t current, std::size_t count, double totalWidth, double viewportWidth);
};

} // namespace Corvanel::Weather::Widgets
