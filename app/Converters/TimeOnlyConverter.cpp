// SPDX-License-Identifier: MIT
#include "app/Converters/TimeOnlyConverter.h"

#include "app/Converters/DateTimePattern.h"
#include "app/Converters/ValueCast.h"
#include "weather/Models/Implementation/Units.h"

#include <QDateTime>

namespace Corvanel::Weather::Converters {

using Models::Implementation::TimeFormatUnits;

// Turns a time, its format unit and a current flag into a short label. A wrong number of values
// gives null, a wrong type an invalid cast.
ConverterResult TimeOnlyConverter::Convert(const QVariantList &values)
{
    if (values.size() != 3)
        return QVariant();
    if (!ValueCast::Is<QDateTime>(values[0]) || !ValueCast::Is<TimeFormatUnits>(values[1]) ||
        !ValueCast::Is<bool>(values[2]))
        return ConverterResult::InvalidCast();
    // The flag wins over the time, but only after all three types have been checked.
    if (values[2].toBool())
        return QVariant(QStringLiteral("Now"));
    // Units other than TwelveHr take the 24-hour pattern.
    const bool twelveHour = values[1].value<TimeFormatUnits>() == TimeFormatUnits::TwelveHr;
    return QVariant(DateTimePattern::Format(values[0].toDateTime(), twelveHour ? u"h tt" : u"H:mm",
                                            DateTimePattern::Invariant()));
}

} // namespace Corvanel::Weather::Converters
