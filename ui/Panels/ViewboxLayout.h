// SPDX-License-Identifier: MIT
#pragma once

#include <QRectF>
#include <QSizeF>

namespace Corvanel::Ui {

// The viewbox's arithmetic for uniform stretch: the child keeps its desired size and is
// scaled to fit; an unbounded axis does not limit the scale, so the fit follows the other
// axis; with both unbounded (or an empty child) the scale is 1.
class ViewboxLayout
{
public:
    static double Scale(QSizeF child, QSizeF available);
    // The viewbox's desired size: the child's, scaled.
    static QSizeF Measure(QSizeF child, QSizeF available);
    // The child's rectangle in the viewbox's coordinates before scaling is applied, the
    // scale, and the offset that centres the scaled child in finalSize.
    struct Placement
    {
        double Scale;
        QPointF Offset;
    };
    static Placement Arrange(QSizeF child, QSizeF finalSize);
};

} // namespace Corvanel::Ui
