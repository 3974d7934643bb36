// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QString>
#include <QVariant>

#include <array>

namespace Corvanel::Weather::Converters {

// The universal pollen index 0..5 to its theme brush; anything else is the "none" brush.
class UpiValueToBrushConverter
{
public:
    static const std::array<QString, 6> &ResourceKeys();

    static ConverterResult Convert(const QVariant &value);
    [[noreturn]] static ConverterResult ConvertBack();
};

} // namespace Corvanel::Weather::Converters
