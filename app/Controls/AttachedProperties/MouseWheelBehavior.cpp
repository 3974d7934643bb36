// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/MouseWheelBehavior.h"

#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QWheelEvent>

namespace Corvanel::Weather::Controls::AttachedProperties {

// Moves the viewer by one page when the wheel turns across its axis. Direction decides whether a
// turn counts, PagedOffset works out the target from the viewer's current offset and extent, and
// SetOffset writes it. MouseWheelAttached has this filter put in place or removed as its flag
// changes.
bool MouseWheelHandler::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !_viewer)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!ScrollViewerAccess::ReachesViewer(_viewer, wheel->scenePosition()))
        return false;
    const int direction = WheelPaging::Direction(_axis, QPointF(wheel->angleDelta()));
    // Only the sign of the delta is kept, so each event that counts moves a whole page, however
    // small its turn.
    if (direction != 0)
        ScrollViewerAccess::SetOffset(
            _viewer, _axis,
            WheelPaging::PagedOffset(ScrollViewerAccess::Offset(_viewer, _axis),
                                     ScrollViewerAccess::Viewport(_viewer, _axis),
                                     ScrollViewerAccess::MaxOffset(_viewer, _axis), direction));
    return false; // the viewer's own wheel handling runs as well
}

MouseWheelAttached::MouseWheelAttached(QObject *target, ScrollAxis axis) : QObject(target), m_axis(axis) {}

void MouseWheelAttached::setHandleMouseWheel(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Stored before the signals, so that listeners read the new value.
    m_enabled = enabled;
    emit handleMouseWheelChanged();
    if (ReplaceViewerHandler(this, m_handler, enabled, m_axis))
        emit mouseWheelHandlerChanged();
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
