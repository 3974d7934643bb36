// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/MouseWheelBehavior.h"

#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QQuickWindow>
#include <QWheelEvent>

namespace Corvanel::Weather::Controls::AttachedProperties {

MouseWheelHandler::MouseWheelHandler(QQuickItem *viewer, ScrollAxis axis) : _eventSource(viewer), _axis(axis)
{
    Watch(viewer->window());
    connect(viewer, &QQuickItem::windowChanged, this, &MouseWheelHandler::Watch);
}

MouseWheelHandler::~MouseWheelHandler()
{
    if (_window)
        _window->removeEventFilter(this);
}

void MouseWheelHandler::Watch(QQuickWindow *window)
{
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window)
        _window->installEventFilter(this);
}

bool MouseWheelHandler::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !_eventSource)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!ScrollViewerAccess::Contains(_eventSource, wheel->scenePosition()))
        return false;
    const int direction = WheelPaging::Direction(_axis, QPointF(wheel->angleDelta()));
    if (direction != 0)
        ScrollViewerAccess::SetOffset(
            _eventSource, _axis,
            WheelPaging::PagedOffset(ScrollViewerAccess::Offset(_eventSource, _axis),
                                     ScrollViewerAccess::Viewport(_eventSource, _axis),
                                     ScrollViewerAccess::MaxOffset(_eventSource, _axis), direction));
    return false; // the viewer's own wheel handling runs as well
}

MouseWheelAttached::MouseWheelAttached(QObject *target, ScrollAxis axis) : QObject(target), m_axis(axis) {}

void MouseWheelAttached::setHandleMouseWheel(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit handleMouseWheelChanged();
    auto *viewer = qobject_cast<QQuickItem *>(parent());
    if (!ScrollViewerAccess::IsScrollViewer(viewer))
        return;
    if (m_handler)
        delete m_handler.data();
    m_handler = enabled ? new MouseWheelHandler(viewer, m_axis) : nullptr;
    if (m_handler)
        m_handler->setParent(this);
    emit mouseWheelHandlerChanged();
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
