// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QQuickItem>

#include <algorithm>

namespace Corvanel::Weather::Controls::AttachedProperties {

bool ScrollViewerAccess::IsScrollViewer(const QQuickItem *item)
{
    return item != nullptr && item->inherits("QQuickFlickable");
}

double ScrollViewerAccess::Offset(const QQuickItem *viewer, ScrollAxis axis)
{
    return viewer->property(axis == ScrollAxis::Horizontal ? "contentX" : "contentY").toDouble();
}

double ScrollViewerAccess::MaxOffset(const QQuickItem *viewer, ScrollAxis axis)
{
    const double extent = viewer->property(axis == ScrollAxis::Horizontal ? "contentWidth" : "contentHeight").toDouble();
    return std::max(0.0, extent - Viewport(viewer, axis));
}

double ScrollViewerAccess::Viewport(const QQuickItem *viewer, ScrollAxis axis)
{
    return axis == ScrollAxis::Horizontal ? viewer->width() : viewer->height();
}

void ScrollViewerAccess::SetOffset(QQuickItem *viewer, ScrollAxis axis, double offset)
{
    viewer->setProperty(axis == ScrollAxis::Horizontal ? "contentX" : "contentY", offset);
}

bool ScrollViewerAccess::Contains(const QQuickItem *viewer, QPointF scenePoint)
{
    return viewer->isVisible() && viewer->isEnabled() && viewer->contains(viewer->mapFromScene(scenePoint));
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
