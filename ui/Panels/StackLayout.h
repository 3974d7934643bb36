// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Panels/Alignment.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace Corvanel::Ui {

// The stack panel's arithmetic: children one after the other along the orientation with
// `spacing` between visible ones, each given the full extent across.
class StackLayout
{
public:
    struct Child
    {
        QSizeF Desired; // including margins
        bool Visible = true;
    };

    static QSizeF Measure(Orientation orientation, double spacing, const QList<Child> &children);
    // One slot per child (an empty one for a hidden child).
    static QList<QRectF> Arrange(Orientation orientation, double spacing, const QList<Child> &children,
                                 QSizeF finalSize);
};

} // namespace Corvanel::Ui
