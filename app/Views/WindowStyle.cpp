// SPDX-License-Identifier: MIT
#include "app/Views/WindowStyle.h"

namespace Corvanel::Weather::Views {

using Models::WindowStyleMode;

// Maps a style to its ordered transparency levels and background flag. The Raspberry Pi check
// comes first and so overrides the style; Mica falls back to acrylic, then blur, and Default
// leaves the switch for the opaque result.
WindowStyle WindowStyleFor(WindowStyleMode mode, bool isRaspberryPi)
{
    if (isRaspberryPi)
        return {{TransparencyLevel::None}, false};
    switch (mode) {
    case WindowStyleMode::Acrylic:
        return {{TransparencyLevel::AcrylicBlur, TransparencyLevel::Blur}, true};
    case WindowStyleMode::Mica:
        return {{TransparencyLevel::Mica, TransparencyLevel::AcrylicBlur, TransparencyLevel::Blur}, true};
    case WindowStyleMode::Default:
        break;
    }
    return {{TransparencyLevel::None}, false};
}

} // namespace Corvanel::Weather::Views
