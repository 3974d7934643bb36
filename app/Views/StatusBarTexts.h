// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Views {

struct StatusBarTexts
{
    // "15 Minute Refresh"; "-" while no interval is chosen.
    static QString RefreshInterval(std::optional<int> minutes);
    // The band's height in the root view, whose rows are 0.04 Star for the band and 1 Star for
    // the page: its share of the whole, 0.04 / 1.04 (30.8 of 800).
    static double BandHeight(double rootHeight);
};

} // namespace Corvanel::Weather::Views
