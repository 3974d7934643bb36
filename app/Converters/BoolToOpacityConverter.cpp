// SPDX-License-Identifier: MIT
#include "app/Converters/BoolToOpacityConverter.h"

#include "app/Converters/NotSupportedException.h"
#include "app/Converters/ValueCast.h"

namespace Corvanel::Weather::Converters {

// Maps true to opacity 1.0 and everything else, null and non-bool values included, to 0.0, so bad
// input gives no error; ConvertBack throws instead.
ConverterResult BoolToOpacityConverter::Convert(const QVariant &value)
{
    const bool on = ValueCast::Is<bool>(value) && value.toBool();
    return QVariant(on ? 1.0 : 0.0);
}

ConverterResult BoolToOpacityConverter::ConvertBack()
{
    throw NotSupportedException();
}

} // namespace Corvanel::Weather::Converters
