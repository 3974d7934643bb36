// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/WindowStyleMode.h"

#include <QList>

namespace Corvanel::Weather::Views {

// The transparency a window can ask of its platform, from none to the system's backdrops.
enum class TransparencyLevel { None, Transparent, Blur, AcrylicBlur, Mica };

// What the main window asks for one window style: the levels in order of preference (the
// platform grants the first it supports) and whether the window's own background is
// transparent (otherwise it has none and the surface stays opaque).
struct WindowStyle
{
    QList<TransparencyLevel> Hint;
    bool TransparentBackground = false;

    bool operator==(const WindowStyle &) const = default;
};

// The decision for a style: the Raspberry Pi has no compositor to blur with, so it always gets
// the plain window; so does any value outside the three styles.
WindowStyle WindowStyleFor(Models::WindowStyleMode mode, bool isRaspberryPi);

} // namespace Corvanel::Weather::Views
