// SPDX-License-Identifier: MIT
#include "app/Converters/PollenRiskToBrushConverter.h"

#include "app/Converters/BrushResources.h"
#include "app/Converters/NotSupportedException.h"

namespace Corvanel::Weather::Converters {

// Turns a pollen risk word into a theme brush by way of a fixed word-to-key map and
// BrushResources. The map compares texts exactly, so "High" does not match "high" and takes the
// default key. Null or empty input gives a null value instead of a brush.
const std::map<QString, QString> &PollenRiskToBrushConverter::ResourceKeys()
{
    static const std::map<QString, QString> keys{
        {QStringLiteral("low"), QStringLiteral("ThemePollenVeryLowBrush")},
        {QStringLiteral("moderate"), QStringLiteral("ThemePollenModerateBrush")},
        {QStringLiteral("high"), QStringLiteral("ThemePollenHighBrush")},
        {QStringLiteral("very high"), QStringLiteral("ThemePollenVeryHighBrush")},
    };
    return keys;
}

ConverterResult PollenRiskToBrushConverter::Convert(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    const QString word = value.toString();
    if (word.isEmpty())
        return QVariant();
    const auto found = ResourceKeys().find(word);
    // An unknown word gets the same key as "low"; grey appears only when BrushResources finds no
    // brush or colour for the key.
    const QString key =
        found != ResourceKeys().end() ? found->second : QStringLiteral("ThemePollenVeryLowBrush");
    return BrushResources::Resolve(key);
}

ConverterResult PollenRiskToBrushConverter::ConvertBack()
{
    throw NotSupportedException();
}

} // namespace Corvanel::Weather::Converters
