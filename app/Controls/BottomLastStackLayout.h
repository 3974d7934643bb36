// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace Corvanel::Weather::Controls {

// The bottom-last stack panel's arithmetic: children stacked from the top with `spacing`
// between them, except the last, which sits `bottomMargin` above the bottom edge. Every child is
// measured with the whole available size; the panel takes all the space it is given, so in too
// little height the last child overlaps the others.
class BottomLastStackLayout
{
public:
    static constexpr double DefaultBottomMargin = 8.0;

    // children: the children's desired sizes, in order.
    static QSizeF Measure(const QList<QSizeF> &children, double spacing, double bottomMargin);
    static QList<QRectF> Arrange(const QList<QSizeF> &children, double spacing, double bottomMargin,
                                 QSizeF finalSize);
};

} // namespace Corvanel::Weather::Controls
