// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/DragScrollBehavior.h"

#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace Corvanel::Weather::Controls::AttachedProperties {

DragScrollHandler::DragScrollHandler(QQuickItem *viewer, ScrollAxis axis)
    : _sv(viewer), _tracker(axis), _axis(axis)
{
    Watch(viewer->window());
    connect(viewer, &QQuickItem::windowChanged, this, &DragScrollHandler::Watch);
}

DragScrollHandler::~DragScrollHandler()
{
    if (_window)
        _window->removeEventFilter(this);
    if (_sv && _tracker.IsDragging())
        _sv->unsetCursor();
}

void DragScrollHandler::Watch(QQuickWindow *window)
{
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window)
        _window->installEventFilter(this);
}

bool DragScrollHandler::eventFilter(QObject *, QEvent *event)
{
    if (!_sv)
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
    if (!ScrollViewerAccess::Contains(_sv, scenePoint))
        return false;
    if (_tracker.Press(leftButton, _sv->mapFromScene(scenePoint)))
        _sv->setCursor(Qt::PointingHandCursor);
    return false; // the press goes on to the content
}

bool DragScrollHandler::Move(QPointF scenePoint)
{
    const std::optional<double> offset = _tracker.Move(_sv->mapFromScene(scenePoint), ScrollViewerAccess::Offset(_sv, _axis),
                                                       ScrollViewerAccess::MaxOffset(_sv, _axis));
    if (!offset)
        return false;
    ScrollViewerAccess::SetOffset(_sv, _axis, *offset);
    return true;
}

void DragScrollHandler::Release()
{
    if (!_tracker.IsDragging())
        return;
    _tracker.Release();
    _sv->unsetCursor();
}

DragScrollAttached::DragScrollAttached(QObject *target, ScrollAxis axis) : QObject(target), m_axis(axis) {}

void DragScrollAttached::setEnableDragScroll(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enableDragScrollChanged();
    auto *viewer = qobject_cast<QQuickItem *>(parent());
    if (!ScrollViewerAccess::IsScrollViewer(viewer))
        return;
    if (m_handler)
        delete m_handler.data(); // disposing of the old handler detaches it
    m_handler = enabled ? new DragScrollHandler(viewer, m_axis) : nullptr;
    if (m_handler)
        m_handler->setParent(this);
    emit dragScrollHandlerChanged();
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
