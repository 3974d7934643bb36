// SPDX-License-Identifier: MIT
#include "ui/Panels/ViewboxLayout.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Ui {

// Finds one factor that fits a child into a space, then derives the scaled size and the centring
// offset from it. Measure and Arrange both call Scale, each with its own space, so their factors
// can differ.
double ViewboxLayout::Scale(QSizeF child, QSizeF available)
{
    // Requiring a positive width also keeps the division below away from zero.
    const bool fitWidth = !std::isinf(available.width()) && child.width() > 0;
    const bool fitHeight = !std::isinf(available.height()) && child.height() > 0;
    const double sx = fitWidth ? available.width() / child.width() : 0;
    const double sy = fitHeight ? available.height() / child.height() : 0;
    // The smaller factor fits both axes: a 100 by 50 child in 200 by 200 has factors 2 and 4, so
    // it is scaled by 2 and Arrange offsets it by 0 and 50.
    if (fitWidth && fitHeight)
        return std::min(sx, sy);
    if (fitWidth)
        return sx;
    if (fitHeight)
        return sy;
    return 1;
}

QSizeF ViewboxLayout::Measure(QSizeF child, QSizeF available)
{
    const double s = Scale(child, available);
    return {child.width() * s, child.height() * s};
}

ViewboxLayout::Placement ViewboxLayout::Arrange(QSizeF child, QSizeF finalSize)
{
    const double s = Scale(child, finalSize);
    return {s, QPointF((finalSize.width() - child.width() * s) / 2, (finalSize.height() - child.height() * s) / 2)};
}

} // namespace Corvanel::Ui
