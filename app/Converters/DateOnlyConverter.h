// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// Values: a QDate and an is-current flag; "Today" or "MM/dd" in the current culture.
class DateOnlyConverter
{
public:
    static ConverterResult Convert(const QVariantList &values);
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }
};

} // namespace Corvanel::Weather::Converters
