// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// Values: the current value, then the compared one. A down arrow means the compared value is
// lower than the current one.
class CompareWithArrowConverter
{
public:
    static ConverterResult Convert(const QVariantList &values);
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }
};

} // namespace Corvanel::Weather::Converters
