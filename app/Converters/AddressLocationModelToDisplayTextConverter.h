// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QVariant>
#include <QVariantList>

namespace Corvanel::Weather::Converters {

// "City, State, Zip, Country [lat, lon]", each part only when present; County is not shown.
class AddressLocationModelToDisplayTextConverter
{
public:
    static ConverterResult Convert(const QVariant &value);
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }
};

} // namespace Corvanel::Weather::Converters
