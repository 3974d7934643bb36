// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QString>
#include <QVariant>

#include <map>

namespace Corvanel::Weather::Converters {

// A risk word to its theme brush, matched exactly; "low" is the very-low (green) brush and an
// unknown word falls back to it as well. No value or an empty text gives null.
class PollenRiskToBrushConverter
{
public:
    static const std::map<QString, QString> &ResourceKeys();

    static ConverterResult Convert(const QVariant &value);
    [[noreturn]] static ConverterResult ConvertBack();
};

} // namespace Corvanel::Weather::Converters
