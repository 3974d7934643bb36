// SPDX-License-Identifier: MIT
#include "app/Views/StatusBarTexts.h"

namespace Corvanel::Weather::Views {

// Computes the status bar's refresh text and height from the arguments alone.
QString StatusBarTexts::RefreshInterval(std::optional<int> minutes)
{
    if (!minutes)
        return QStringLiteral("-");
    return QString::number(*minutes) + QStringLiteral(" Minute Refresh");
}

double StatusBarTexts::BandHeight(double rootHeight)
{
    constexpr double BandStars = 0.04;
    constexpr double PageStars = 1.0;
    // A height of 0 or below gives 0; 520 gives 520 * 0.04 / 1.04 = 20.
    return rootHeight > 0 ? rootHeight * BandStars / (BandStars + PageStars) : 0.0;
}

} // namespace Corvanel::Weather::Views
