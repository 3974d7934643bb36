// SPDX-License-Identifier: MIT
#include "app/Widgets/ForecastColumnTexts.h"

#include "platform/Culture/Culture.h"

namespace Corvanel::Weather::Widgets {

// Formats the value with no decimals and appends the sign; it is taken as a percentage already, so
// 0.3 is not read as 30.
QString ForecastColumnTexts::Precipitation(const std::optional<double> &percent)
{
    const QString number = percent ? Corvanel::Platform::Culture::Current().FormatNumber(*percent, 0) : QString();
    return number + QStringLiteral("%");
}

} // namespace Corvanel::Weather::Widgets
