// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Ui {

// An element's alignment within the space its panel gives it, on one axis. Start is left or
// top, End is right or bottom.
enum class Alignment { Stretch = 0, Start = 1, Center = 2, End = 3 };

enum class Orientation { Vertical = 0, Horizontal = 1 };

} // namespace Corvanel::Ui
