// SPDX-License-Identifier: MIT
#include "app/Converters/AqiValueToBrushConverter.h"

#include "app/Converters/BrushResources.h"
#include "app/Converters/NotSupportedException.h"
#include "app/Converters/ValueCast.h"

#include <algorithm>
#include <utility>

namespace Corvanel::Weather::Converters {

namespace {

// Turns a pollutant reading into a theme brush in three steps: the level type picks a row of
// limits, the reading picks a category within that row, and the category's key goes to
// BrushResources. Each row must rise from left to right, since CategoryOf stops at the first limit
// that is not exceeded, and its columns follow the order of Category.
const std::pair<const char *, AqiValueToBrushConverter::Thresholds> LimitRows[] = {
    {"Pm25Level", {9, 35, 55, 125, 225, 325}},
    {"Pm10Level", {54, 154, 254, 354, 424, 604}},
    {"NO2Level", {101, 191, 687, 1240, 2386, 3915}},
    {"OzoneLevel", {108, 140, 327, 406, 805, 1204}},
    {"SO2Level", {93, 199, 494, 808, 1607, 2671}},
    {"COLevel", {5119, 10937, 14427, 17918, 35370, 58641}},
};

} // namespace

bool AqiValueToBrushConverter::TryGetAqiThresholds(const QString &levelType, Thresholds &thresholds)
{
    // Clearing first means an unknown type leaves six zeros, which the any_of below reports as
    // false.
    thresholds = {};
    for (const auto &[key, row] : LimitRows) {
        if (levelType == QLatin1String(key)) {
            thresholds = row;
            break;
        }
    }
    return std::any_of(thresholds.begin(), thresholds.end(), [](int limit) { return limit != 0; });
}

AqiValueToBrushConverter::Category AqiValueToBrushConverter::CategoryOf(double reading,
                                                                       const Thresholds &thresholds)
{
    // The sixth limit closes the scale but sorts nothing: everything above the fifth is Hazardous.
    for (int i = 0; i < 5; ++i) {
        // Limits are inclusive and compared as doubles: for Pm25Level, 35.0 is Moderate, while
        // 35.4 passes 35 and becomes UnhealthySensitive. The cast of the index relies on the
        // enumerators keeping their order.
        if (reading <= static_cast<double>(thresholds[static_cast<size_t>(i)]))
            return static_cast<Category>(i);
    }
    return Category::Hazardous;
}

QString AqiValueToBrushConverter::BrushKey(Category category)
{
    switch (category) {
    case Category::Good: return QStringLiteral("ThemeAqiGoodBrush");
    case Category::Moderate: return QStringLiteral("ThemeAqiModerateBrush");
    case Category::UnhealthySensitive: return QStringLiteral("ThemeAqiUnhealthySensitiveBrush");
    case Category::Unhealthy: return QStringLiteral("ThemeAqiUnhealthyBrush");
    case Category::VeryUnhealthy: return QStringLiteral("ThemeAqiVeryUnhealthyBrush");
    // Leaving the switch here lets the final return serve Hazardous, and gives the function a
    // result on every path.
    case Category::Hazardous: break;
    }
    return QStringLiteral("ThemeAqiHazardousBrush");
}

ConverterResult AqiValueToBrushConverter::Convert(const QVariantList &values)
{
    if (values.size() != 2)
        return ConverterResult(QVariant());
    if (!ValueCast::Is<double>(values[0]) || !ValueCast::Is<QString>(values[1]))
        return ConverterResult::InvalidCast();
    Thresholds thresholds;
    // An unknown type must stop here: against all-zero limits CategoryOf would call every positive
    // reading Hazardous.
    if (!TryGetAqiThresholds(values[1].toString(), thresholds))
        return ConverterResult(QVariant::fromValue(BrushResources::Fallback()));
    return BrushResources::Resolve(BrushKey(CategoryOf(values[0].toDouble(), thresholds)));
}

ConverterResult AqiValueToBrushConverter::ConvertBack()
{
    throw NotSupportedException();
}

} // namespace Corvanel::Weather::Converters
