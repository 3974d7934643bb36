// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// Only a real bool counts: a text reading "true" is transparent.
class BoolToOpacityConverter
{
public:
    static ConverterResult Convert(const QVariant &value);
    [[noreturn]] static ConverterResult ConvertBack();
};

} // namespace Corvanel::Weather::Converters
