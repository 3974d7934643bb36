// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/DragScrollTracker.h"

#include <algorithm>

namespace Corvanel::Weather::Controls::AttachedProperties {

namespace {

// Computes scroll offsets from plain numbers, without touching a viewer. DragScrollTracker turns
// the pointer positions between Press and Release into offsets; WheelPaging turns a wheel delta
// into a direction and then a page step. Both pass their result through Bounded, which holds it
// within 0 and maxOffset and gives 0 when maxOffset is negative.
double Bounded(double offset, double maxOffset)
{
    return std::clamp(offset, 0.0, std::max(0.0, maxOffset));
}

} // namespace

bool DragScrollTracker::Press(bool leftButton, QPointF position)
{
    if (!leftButton)
        return false;
    _isDragging = true;
    _lastPoint = position;
    return true;
}

std::optional<double> DragScrollTracker::Move(QPointF position, double offset, double maxOffset)
{
    if (!_isDragging || !_lastPoint)
        return std::nullopt;
    const double delta = _axis == ScrollAxis::Horizontal ? position.x() - _lastPoint->x()
                                                         : position.y() - _lastPoint->y();
    // Moves on even when the offset is held at a limit, so turning back scrolls at once.
    _lastPoint = position;
    // A move of 10 to the right at offset 50 gives 40.
    return Bounded(offset - delta, maxOffset);
}

void DragScrollTracker::Release()
{
    _isDragging = false;
    _lastPoint.reset();
}

int WheelPaging::Direction(ScrollAxis axis, QPointF angleDelta)
{
    const double own = axis == ScrollAxis::Horizontal ? angleDelta.x() : angleDelta.y();
    const double other = axis == ScrollAxis::Horizontal ? angleDelta.y() : angleDelta.x();
    // A diagonal turn has a part on the viewer's own axis and so does not page.
    if (own != 0 || other == 0)
        return 0;
    return other > 0 ? -1 : 1;
}

double WheelPaging::PagedOffset(double offset, double viewport, double maxOffset, int direction)
{
    // With offset 250, viewport 100 and maxOffset 300, a step forward stops at 300.
    return Bounded(offset + direction * viewport, maxOffset);
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
