// SPDX-License-Identifier: MIT
#include "app/Converters/TemperatureConverter.h"

#include "app/Converters/ValueCast.h"
#include "weather/Helpers/ConversionHelper.h"

namespace Corvanel::Weather::Converters {

using Models::Implementation::TemperatureUnits;

// Formats a bound temperature in the unit bound beside it.
ConverterResult TemperatureConverter::Convert(const QVariantList &values)
{
    // The size test comes first because the others index the list. An int temperature fails the
    // exact type match and gives null.
    if (values.size() < 2 || !ValueCast::Is<double>(values[0]) ||
        !ValueCast::Is<TemperatureUnits>(values[1]))
        return QVariant();
    return QVariant(Helpers::ConversionHelper::FormatTemperature(
        values[0].toDouble(), values[1].value<TemperatureUnits>(), false));
}

} // namespace Corvanel::Weather::Converters
