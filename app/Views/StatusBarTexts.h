// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Views {

struct StatusBarTexts
{
    // "15 Minute Refresh"; "-" while no interval is chosen.
    static QString RefreshInterval(std::optional<int> minutes);
};

} // namespace Corvanel::Weather::Views
