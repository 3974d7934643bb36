// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Widgets {

// Which columns of a forecast strip have to exist for the part of the row on screen: the columns
// stand side by side from 0, each `ColumnWidth` wide in the row's own units; the row is shown
// scaled, and the viewer shows a window of the scaled row.
struct ForecastStripColumns
{
    // The width of one column in the row's units (ForecastColumn.qml and ForecastColumnSlot.qml).
    static constexpr double ColumnWidth = 33;
    // Columns made on either side of those on screen, so that a drag brings none in unmade.
    static constexpr int Margin = 1;

    // Columns [First, Last).
    struct Range
    {
        int First = 0;
        int Last = 0;
        bool operator==(const Range &) const = default;
    };

    // rowWidth: the row's width in its own units; scaledWidth: its width as shown; offset and
    // viewportWidth: the window of the scaled row on screen. The columns that window touches,
    // with `margin` more on either side. While the row has no width (or a measure is not a finite
    // number) the scale is unknown: the first `margin` columns, which the window shows at offset 0.
    static Range Needed(double rowWidth, double scaledWidth, double offset, double viewportWidth, int margin = Margin);
};

} // namespace Corvanel::Weather::Widgets
