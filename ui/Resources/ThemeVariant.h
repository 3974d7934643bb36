// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Ui {

// The toolkit's built-in variants; Default is the one every other variant falls back to.
enum class ThemeVariant { Default, Light, Dark };

QString ToString(ThemeVariant variant);

} // namespace Corvanel::Ui
