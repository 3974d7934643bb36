// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Panels/Alignment.h"
#include "ui/Resources/Thickness.h"

#include <QRectF>
#include <QSizeF>

#include <cmath>
#include <limits>

namespace Corvanel::Ui {

// The layout properties every element has in the toolkit: explicit size (NaN when unset),
// minimum and maximum, margin and alignment on both axes.
struct ElementLayout
{
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    double Width = Unset;
    double Height = Unset;
    double MinWidth = 0;
    double MinHeight = 0;
    double MaxWidth = std::numeric_limits<double>::infinity();
    double MaxHeight = std::numeric_limits<double>::infinity();
    Thickness Margin;
    Alignment Horizontal = Alignment::Stretch;
    Alignment Vertical = Alignment::Stretch;

    // The size the element asks for, its margin included, from its content size.
    QSizeF DesiredSize(QSizeF content) const;
    // The size without margin: explicit size, else content, within minimum and maximum.
    QSizeF OwnSize(QSizeF content) const;
    // Where the element goes inside the slot its panel gives it: the margin taken off,
    // stretched on an axis with Stretch and no explicit size, otherwise aligned at its size
    // (a content size larger than the slot is cut to the slot, an explicit one is kept).
    QRectF Place(const QRectF &slot, QSizeF content) const;
};

} // namespace Corvanel::Ui
