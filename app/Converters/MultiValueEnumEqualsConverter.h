// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// True when the first two values are present and equal in type and value.
class MultiValueEnumEqualsConverter
{
public:
    static ConverterResult Convert(const QVariantList &values);
};

} // namespace Corvanel::Weather::Converters
