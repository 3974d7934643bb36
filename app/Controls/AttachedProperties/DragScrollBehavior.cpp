// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/DragScrollBehavior.h"

#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTouchEvent>

namespace Corvanel::Weather::Controls::AttachedProperties {

// Turns the mouse and touch events it filters into scroll offsets for a viewer. eventFilter sorts
// them into Press, Move and Release; _tracker holds the drag state and computes the new offset,
// while ScrollViewerAccess reads and writes the viewer. Mouse and touch share the one tracker and
// the same path. DragScrollAttached has the handler put in place or removed as its flag changes.
DragScrollHandler::DragScrollHandler(QQuickItem *viewer, ScrollAxis axis)
    : ViewerWindowHandler(viewer, axis), _tracker(axis)
{
}

DragScrollHandler::~DragScrollHandler()
{
    // A handler destroyed in mid-drag would otherwise leave the hand cursor on the viewer.
    if (_viewer && _tracker.IsDragging())
        _viewer->unsetCursor();
}

bool DragScrollHandler::eventFilter(QObject *, QEvent *event)
{
    if (!_viewer)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        return Press(mouse->button() == Qt::LeftButton, mouse->scenePosition());
    }
    case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent *>(event)->scenePosition());
    case QEvent::MouseButtonRelease:
        Release();
        return false;
    case QEvent::TouchBegin: {
        const auto &points = static_cast<QTouchEvent *>(event)->points();
        // A touch counts as a left press, and only the first point in the list is read.
        return !points.isEmpty() && Press(true, points.first().scenePosition());
    }
    case QEvent::TouchUpdate: {
        const auto &points = static_cast<QTouchEvent *>(event)->points();
        return !points.isEmpty() && Move(points.first().scenePosition());
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        Release();
        return false;
    default:
        return false;
    }
}

bool DragScrollHandler::Press(bool leftButton, QPointF scenePoint)
{
    // The point must lie in the viewer and not be taken by an item covering it, so a press on a
    // popup above starts no drag.
    if (!ScrollViewerAccess::ReachesViewer(_viewer, scenePoint))
        return false;
    if (_tracker.Press(leftButton, _viewer->mapFromScene(scenePoint)))
        _viewer->setCursor(Qt::PointingHandCursor);
    return false; // the press goes on to the content
}

bool DragScrollHandler::Move(QPointF scenePoint)
{
    // ReachesViewer is not asked again here, so a drag goes on outside the viewer. Points are
    // mapped to the viewer rather than its content, as the content shifts with each step.
    const std::optional<double> offset = _tracker.Move(_viewer->mapFromScene(scenePoint), ScrollViewerAccess::Offset(_viewer, _axis),
                                                       ScrollViewerAccess::MaxOffset(_viewer, _axis));
    if (!offset)
        return false;
    ScrollViewerAccess::SetOffset(_viewer, _axis, *offset);
    return true;
}

void DragScrollHandler::Release()
{
    // Without a drag there is no cursor of ours to unset, and one set elsewhere must stay.
    if (!_tracker.IsDragging())
        return;
    _tracker.Release();
    _viewer->unsetCursor();
}

DragScrollAttached::DragScrollAttached(QObject *target, ScrollAxis axis) : QObject(target), m_axis(axis) {}

void DragScrollAttached::setEnableDragScroll(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Stored before the signals, so that listeners read the new value.
    m_enabled = enabled;
    emit enableDragScrollChanged();
    if (ReplaceViewerHandler(this, m_handler, enabled, m_axis))
        emit dragScrollHandlerChanged();
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
