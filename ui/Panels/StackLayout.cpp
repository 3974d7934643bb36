// SPDX-License-Identifier: MIT
#include "ui/Panels/StackLayout.h"

#include <algorithm>

namespace Corvanel::Ui {

// Adds up and places children in a line. Measure sums the visible children's lengths along the
// orientation and takes the largest extent across it; Arrange walks the same list with a running
// offset and gives each visible child its desired length. Both count spacing between visible
// children only, so a hidden child leaves no gap.
QSizeF StackLayout::Measure(Orientation orientation, double spacing, const QList<Child> &children)
{
    const bool horizontal = orientation == Orientation::Horizontal;
    double along = 0, across = 0;
    int visible = 0;
    for (const Child &c : children) {
        if (!c.Visible)
            continue;
        ++visible;
        along += horizontal ? c.Desired.width() : c.Desired.height();
        across = std::max(across, horizontal ? c.Desired.height() : c.Desired.width());
    }
    // Three visible children have two gaps; the floor of 0 keeps an empty stack from coming out at
    // minus one spacing.
    along += spacing * std::max(visible - 1, 0);
    return horizontal ? QSizeF(along, across) : QSizeF(across, along);
}

QList<QRectF> StackLayout::Arrange(Orientation orientation, double spacing, const QList<Child> &children,
                                   QSizeF finalSize)
{
    const bool horizontal = orientation == Orientation::Horizontal;
    QList<QRectF> placed;
    placed.reserve(children.size());
    double offset = 0;
    bool first = true;
    for (const Child &c : children) {
        if (!c.Visible) {
            // The empty slot keeps placed[i] matched to children[i]. Neither offset nor first
            // changes, so the next visible child is placed as if this one were absent.
            placed.append(QRectF(horizontal ? offset : 0, horizontal ? 0 : offset, 0, 0));
            continue;
        }
        if (!first)
            offset += spacing;
        first = false;
        if (horizontal) {
            placed.append(QRectF(offset, 0, c.Desired.width(), finalSize.height()));
            offset += c.Desired.width();
        } else {
            placed.append(QRectF(0, offset, finalSize.width(), c.Desired.height()));
            offset += c.Desired.height();
        }
    }
    return placed;
}

} // namespace Corvanel::Ui
