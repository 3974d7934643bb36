// SPDX-License-Identifier: MIT
#include "app/Controls/PollutantValueFormat.h"

#include "platform/Culture/Culture.h"

namespace Corvanel::Weather::Controls {

// Turns an optional reading into display text, handling the missing reading first so that the
// value is dereferenced only when there is one. A format that is empty but not null is passed on
// as it is.
QString PollutantValueFormat::Format(std::optional<double> value, const QString &format)
{
    if (!value)
        return QStringLiteral("-");
    return Platform::Culture::Current().Format(*value, format.isNull() ? DefaultValueFormat : format);
}

} // namespace Corvanel::Weather::Controls
