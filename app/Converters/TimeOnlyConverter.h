// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// Values: a QDateTime, a TimeFormatUnits and an is-current flag; "Now", "h tt" or "H:mm".
class TimeOnlyConverter
{
public:
    static ConverterResult Convert(const QVariantList &values);
};

} // namespace Corvanel::Weather::Converters
