// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/DragScrollTracker.h"

#include <QPointF>

class QQuickItem;
class QEvent;

namespace Corvanel::Weather::Controls::AttachedProperties {

// The behaviours' view of a scroll viewer: a Flickable (or a view derived from it), reached
// through its properties.
struct ScrollViewerAccess
{
    static bool IsScrollViewer(const QQuickItem *item);
    static double Offset(const QQuickItem *viewer, ScrollAxis axis);
    static double MaxOffset(const QQuickItem *viewer, ScrollAxis axis);
    static double Viewport(const QQuickItem *viewer, ScrollAxis axis);
    static void SetOffset(QQuickItem *viewer, ScrollAxis axis, double offset);
    // Whether a press or a wheel turn at a scene point reaches the viewer: the point lies on the
    // viewer as shown, and no item outside it that takes pointer input (a veil, a dialog's
    // shade, a popup) covers it there. The behaviours watch the window, which sees the pointer
    // before any item does, so they ask this instead of relying on delivery.
    static bool ReachesViewer(QQuickItem *viewer, QPointF scenePoint);
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
