// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QMetaType>
#include <QVariant>

namespace Corvanel::Weather::Converters {

// A relative resource path ("Resources/Weather_images/08_wet_color.png") to the built-in image
// (a QImage). Null when the value is not a non-empty text, when the target cannot hold an image
// or when loading fails.
class StringToBitmapConverter
{
public:
    // targetType: what the binding's target accepts; an unknown type means "any value".
    static ConverterResult Convert(const QVariant &value, QMetaType targetType = {});
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }
};

} // namespace Corvanel::Weather::Converters
