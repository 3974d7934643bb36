// SPDX-License-Identifier: MIT
#include "app/Widgets/ForecastStripScroll.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Weather::Widgets {

namespace {

// Turns a column index into a scroll offset that stays inside the strip, reading NaN and infinite
// widths as 0 before any arithmetic.
double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

double ForecastStripScroll::CurrentColumnOffset(std::size_t current, std::size_t count, double totalWidth,
                                                double viewportWidth)
{
    if (count == 0)
        return 0.0;
    const double width = FiniteOrZero(totalWidth);
    const double range = std::max(0.0, width - FiniteOrZero(viewportWidth));
    const double offset = double(current) * width / double(count);
    // Column 20 of 24 over a width of 2400 gives 2000, which a viewport of 600 limits to 1800.
    return std::clamp(offset, 0.0, range);
}

} // namespace Corvanel::Weather::Widgets
