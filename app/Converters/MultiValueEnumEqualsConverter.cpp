// SPDX-License-Identifier: MIT
#include "app/Converters/MultiValueEnumEqualsConverter.h"

namespace Corvanel::Weather::Converters {

ConverterResult MultiValueEnumEqualsConverter::Convert(const QVariantList &values)
{
    if (values.size() < 2 || !values[0].isValid() || !values[1].isValid() ||
        values[0].isNull() || values[1].isNull())
        return QVariant(false);
    // QVariant's own equality converts between numeric types; the types must match here.
    return QVariant(values[0].metaType() == values[1].metaType() && values[0] == values[1]);
}

} // namespace Corvanel::Weather::Converters
