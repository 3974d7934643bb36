// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Extensions/EnumExtensions.h"

#include <cstdint>

namespace Corvanel::Weather::Models {

// The main window's background style. The preferences file stores it as its number.
enum class WindowStyleMode : std::int32_t { Default = 0, Acrylic = 1, Mica = 2 };
TAVELO_ENUM_DESCRIPTIONS(WindowStyleMode, {WindowStyleMode::Default, "Default"},
                         {WindowStyleMode::Acrylic, "Acrylic"}, {WindowStyleMode::Mica, "Mica"})

} // namespace Corvanel::Weather::Models
