// SPDX-License-Identifier: MIT
#include "app/Widgets/ForecastStripColumns.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Weather::Widgets {

namespace {

// Far beyond any strip's length; keeps the conversion to int defined.
constexpr double MaxColumns = 1e6;

// Converting a double outside the range of int is undefined, hence the clamp first. The cast drops
// fractions, so callers round with floor or ceil beforehand.
int ColumnIndex(double value)
{
    return static_cast<int>(std::clamp(value, -MaxColumns, MaxColumns));
}

} // namespace

ForecastStripColumns::Range ForecastStripColumns::Needed(double rowWidth, double scaledWidth, double offset,
                                                         double viewportWidth, int margin)
{
    margin = std::max(0, margin);
    const bool known = std::isfinite(rowWidth) && std::isfinite(scaledWidth) && std::isfinite(offset)
                       && std::isfinite(viewportWidth) && rowWidth > 0 && scaledWidth > 0;
    // With the default margin this gives {0, 1}, the single first column that ForecastStripBase
    // starts from.
    if (!known)
        return {0, margin};
    // For a row 330 wide shown at 165, the scale is 0.5. Offset 40 and viewport 50 give from 2.42
    // and to 5.45, so columns 2 to 5 are touched and a margin of 1 makes the range [1, 7).
    const double scale = scaledWidth / rowWidth;
    const double from = std::max(0.0, offset) / scale / ColumnWidth;
    const double to = (std::max(0.0, offset) + std::max(0.0, viewportWidth)) / scale / ColumnWidth;
    const int first = std::max(0, ColumnIndex(std::floor(from)) - margin);
    // The end is not limited to the row's own columns, so it can lie past the last one.
    const int last = ColumnIndex(std::ceil(to)) + margin;
    return {first, std::max(first, last)};
}

} // namespace Corvanel::Weather::Widgets
