// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>

namespace Corvanel::Weather::Converters {

// A pollutant reading (µg/m³) and its level type ("Pm25Level", "Pm10Level", "NO2Level",
// "OzoneLevel", "SO2Level", "COLevel") to the theme brush of its US AQI category.
class AqiValueToBrushConverter
{
public:
    enum class Category { Good, Moderate, UnhealthySensitive, Unhealthy, VeryUnhealthy, Hazardous };

    // Upper limits of the six categories, Good first; all zero means none are known.
    using Thresholds = std::array<int, 6>;

    // The level type's row (matched exactly, case included) and true; else six zeros and false.
    static bool TryGetAqiThresholds(const QString &levelType, Thresholds &thresholds);

    // The first category whose limit the reading is not above; above the fifth limit it is
    // Hazardous however high, and NaN, which compares with nothing, is Hazardous too.
    static Category CategoryOf(double reading, const Thresholds &thresholds);
    static QString BrushKey(Category category);

    // Values: the reading (a double, not an integer) and the level type (a text). A count other
    // than two gives a null value, values of other kinds an invalid-cast error, an unknown level
    // type the grey fallback; else the category's resource as BrushResources resolves it.
    static ConverterResult Convert(const QVariantList &values);
    [[noreturn]] static ConverterResult ConvertBack();
};

} // namespace Corvanel::Weather::Converters
