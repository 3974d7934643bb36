// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>

namespace Corvanel::Weather::Widgets {

// Where a forecast strip scrolls to: the left edge of the current column. The columns share
// the strip's width equally.
struct ForecastStripScroll
{
    // The offset of column `current` of `count` over `totalWidth` (current · totalWidth / count),
    // kept between 0 and the scroll range (totalWidth − viewportWidth, at least 0). A width that
    // is not a finite number counts as 0.
    static double CurrentColumnOffset(std::size_t current, std::size_t count, double totalWidth, double viewportWidth);

    // The position of the first point flagged current; none when no point is (or a point is null).
    template <typename List>
    static std::optional<std::size_t> FirstCurrent(const List &points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i] && points[i]->IsCurrent())
                return i;
        return std::nullopt;
    }
};

} // namespace Corvanel::Weather::Widgets
