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
    // Whether a scene point lies on the viewer as shown.
    static bool Contains(const QQuickItem *viewer, QPointF scenePoint);
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
