// SPDX-License-Identifier: MIT
#include "app/Converters/DateOnlyConverter.h"

#include "app/Converters/DateTimePattern.h"
#include "app/Converters/ValueCast.h"

#include <QDate>

namespace Corvanel::Weather::Converters {

// Formats a date as month and day in the default locale unless the flag marks it current: 5 March
// gives "03/05" where the separator is a slash. A count other than two gives null, wrong types an
// error.
ConverterResult DateOnlyConverter::Convert(const QVariantList &values)
{
    if (values.size() != 2)
        return QVariant();
    if (!ValueCast::Is<QDate>(values[0]) || !ValueCast::Is<bool>(values[1]))
        return ConverterResult::InvalidCast();
    if (values[1].toBool())
        return QVariant(QStringLiteral("Today"));
    return QVariant(DateTimePattern::Format(values[0].toDate(), u"MM/dd", QLocale()));
}

} // namespace Corvanel::Weather::Converters
