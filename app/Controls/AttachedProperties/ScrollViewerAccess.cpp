// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QQuickItem>
#include <QQuickWindow>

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

namespace {

// The topmost item at a scene point that takes presses, in the order Qt Quick offers them:
// children above their parent, a higher z above a lower one, a later sibling above an earlier
// one; a clipping item keeps its children from taking what lies outside it. The popup overlay
// only hands presses on to its popups (none here is modal), so it takes nothing itself.
QQuickItem *TopmostTakerAt(QQuickItem *item, QPointF scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (QQuickItem *found = TopmostTakerAt(*child, scenePoint))
            return found;
    const bool takes = (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents()) && !item->inherits("QQuickOverlay");
    return takes && item->contains(local) ? item : nullptr;
}

} // namespace

bool ScrollViewerAccess::ReachesViewer(QQuickItem *viewer, QPointF scenePoint)
{
    if (!viewer->isVisible() || !viewer->isEnabled() || !viewer->contains(viewer->mapFromScene(scenePoint)))
        return false;
    QQuickWindow *window = viewer->window();
    if (window == nullptr)
        return false;
    const QQuickItem *taker = TopmostTakerAt(window->contentItem(), scenePoint);
    return taker == nullptr || taker == viewer || viewer->isAncestorOf(taker);
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
