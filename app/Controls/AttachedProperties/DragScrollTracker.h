// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

#include <optional>

namespace Corvanel::Weather::Controls::AttachedProperties {

enum class ScrollAxis { Horizontal, Vertical };

// The drag-scroll handler's state: a left press starts a drag, each move shifts the offset
// against the pointer's movement since the last press or move (the content follows the pointer,
// from the first pixel: no threshold), and any release ends it.
class DragScrollTracker
{
public:
    explicit DragScrollTracker(ScrollAxis axis) : _axis(axis) {}

    // True when the press starts a drag (only the left button does).
    bool Press(bool leftButton, QPointF position);
    // The new offset on the tracker's axis, or none when no drag runs. The offset is held
    // within [0, maxOffset], as a scroll viewer holds it.
    std::optional<double> Move(QPointF position, double offset, double maxOffset);
    void Release();
    bool IsDragging() const { return _isDragging; }

private:
    ScrollAxis _axis;
    std::optional<QPointF> _lastPoint;
    bool _isDragging = false;
};

// A wheel turn on the other axis pages the viewer; a turn on its own axis is left to it.
class WheelPaging
{
public:
    // -1: one page back (left or up), +1: one page forward (right or down), 0: not ours.
    // angleDelta: the wheel's delta, positive y when turned away from the user.
    static int Direction(ScrollAxis axis, QPointF angleDelta);
    // The offset one page (the viewport's extent) further in direction, within [0, maxOffset].
    static double PagedOffset(double offset, double viewport, double maxOffset, int direction);
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
