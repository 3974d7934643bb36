// SPDX-License-Identifier: MIT
#include "app/Views/StatusBarText.h"

#include "app/Views/StatusBarTexts.h"

namespace Corvanel::Weather::Views {

// Passes values from QML on to StatusBarTexts and keeps no state.
QString StatusBarText::refreshInterval(const QVariant &minutes) const
{
    bool ok = false;
    const int value = minutes.toInt(&ok);
    // A null variant may still convert to 0, so isNull is tested too; otherwise "0 Minute Refresh"
    // could appear.
    return StatusBarTexts::RefreshInterval(minutes.isNull() || !ok ? std::nullopt : std::optional<int>(value));
}

double StatusBarText::bandHeight(double rootHeight) const
{
    return StatusBarTexts::BandHeight(rootHeight);
}

} // namespace Corvanel::Weather::Views
