// SPDX-License-Identifier: MIT
#include "app/Converters/CompareWithArrowConverter.h"

#include "app/Converters/ValueCast.h"

namespace Corvanel::Weather::Converters {

// Picks an arrow image path by comparing two doubles: 10 then 7 gives the down arrow, 7 then 10
// the up arrow. Fewer than two values give an empty text, other types an invalid-cast error, and
// values after the second are ignored.
ConverterResult CompareWithArrowConverter::Convert(const QVariantList &values)
{
    if (values.size() < 2)
        return QVariant(QStringLiteral(""));
    if (!ValueCast::Is<double>(values[0]) || !ValueCast::Is<double>(values[1]))
        return ConverterResult::InvalidCast();
    const double current = values[0].toDouble();
    const double compared = values[1].toDouble();
    // NaN on either side falls through to the equal sign.
    if (current > compared)
        return QVariant(QStringLiteral("/Resources/arrow-down.svg"));
    if (compared > current)
        return QVariant(QStringLiteral("/Resources/arrow-up.svg"));
    return QVariant(QStringLiteral("/Resources/equal.svg"));
}

} // namespace Corvanel::Weather::Converters
