// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// Values: degrees Celsius (double) and a TemperatureUnits; whole degrees without the unit letter.
class TemperatureConverter
{
public:
    static ConverterResult Convert(const QVariantList &values);
};

} // namespace Corvanel::Weather::Converters
