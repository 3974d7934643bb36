// SPDX-License-Identifier: MIT
#include "app/Converters/DateTimeFormatConverter.h"

#include "app/Converters/DateTimePattern.h"
#include "app/Converters/ValueCast.h"

#include <QDateTime>

namespace Corvanel::Weather::Converters {

// Formats a date-time independently of the user's locale. A parameter that is not a text selects
// the general form: 5 March 2024, 14:07 gives "03/05/2024 14:07:00", while the pattern "h tt"
// gives "2 PM". A value of another type is an error.
ConverterResult DateTimeFormatConverter::Convert(const QVariant &value, const QVariant &parameter)
{
    if (!ValueCast::Is<QDateTime>(value))
        return ConverterResult::InvalidCast();
    const QDateTime dateTime = value.toDateTime();
    // An empty pattern is the general form as well.
    if (!ValueCast::Is<QString>(parameter) || parameter.toString().isEmpty())
        return QVariant(DateTimePattern::FormatGeneralInvariant(dateTime));
    return QVariant(
        DateTimePattern::Format(dateTime, parameter.toString(), DateTimePattern::Invariant()));
}

} // namespace Corvanel::Weather::Converters
