// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// A QDateTime in the invariant culture with the parameter as pattern (general form without one).
class DateTimeFormatConverter
{
public:
    static ConverterResult Convert(const QVariant &value, const QVariant &parameter = {});
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }
};

} // namespace Corvanel::Weather::Converters
