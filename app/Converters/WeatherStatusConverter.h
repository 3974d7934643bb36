// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace Corvanel::Weather::Converters {

// A forecast record to the built-in image for its WMO code and day flag (a QImage), each image
// loaded once per run.
class WeatherStatusConverter
{
public:
    static ConverterResult Convert(const QVariant &value);
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }

    // The image name of a code ("28_NA_color" for no code or an unknown one).
    static QString ImageName(std::optional<int> weatherCode, bool isDayTime);
};

} // namespace Corvanel::Weather::Converters
