// SPDX-License-Identifier: MIT
#include "app/Controls/BottomLastStackLayout.h"

#include <algorithm>

namespace Corvanel::Weather::Controls {

// Computes sizes and rectangles for the stack from plain numbers, without touching items. Measure
// reserves the bottom margin once, in place of the spacing before the last child. Heights 10, 20
// and 30 with spacing 4 and margin 8 give 60 + 4 + 8 = 72.
QSizeF BottomLastStackLayout::Measure(const QList<QSizeF> &children, double spacing, double bottomMargin)
{
    const qsizetype count = children.size();
    double width = 0;
    double height = 0;
    for (qsizetype i = 0; i < count; ++i) {
        width = std::max(width, children[i].width());
        height += children[i].height();
        if (i < count - 2)
            height += spacing;
        else if (i == count - 2)
            height += bottomMargin; // nothing follows the last child
    }
    return {width, height};
}

QList<QRectF> BottomLastStackLayout::Arrange(const QList<QSizeF> &children, double spacing,
                                             double bottomMargin, QSizeF finalSize)
{
    QList<QRectF> placed;
    const qsizetype count = children.size();
    double y = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double height = children[i].height();
        if (i == count - 1) {
            // Placed from the bottom, independent of y: in the example above, a final height of 72
            // gives 72 - 30 - 8 = 34, exactly where the second child ends.
            placed.append(QRectF(0, finalSize.height() - height - bottomMargin, finalSize.width(), height));
        } else {
            placed.append(QRectF(0, y, finalSize.width(), height));
            y += height + spacing;
        }
    }
    return placed;
}

} // namespace Corvanel::Weather::Controls
