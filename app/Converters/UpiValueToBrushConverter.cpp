// SPDX-License-Identifier: MIT
#include "app/Converters/UpiValueToBrushConverter.h"

#include "app/Converters/BrushResources.h"
#include "app/Converters/NotSupportedException.h"

#include <QLocale>

namespace Corvanel::Weather::Converters {

// Reads a value as a whole number and uses it as the position in a fixed list of brush keys, which
// BrushResources then resolves. The order of the list is therefore the scale: position 3 is the
// moderate brush.
const std::array<QString, 6> &UpiValueToBrushConverter::ResourceKeys()
{
    static const std::array<QString, 6> keys{
        QStringLiteral("ThemePollenNoneBrush"),     QStringLiteral("ThemePollenVeryLowBrush"),
        QStringLiteral("ThemePollenLowBrush"),      QStringLiteral("ThemePollenModerateBrush"),
        QStringLiteral("ThemePollenHighBrush"),     QStringLiteral("ThemePollenVeryHighBrush"),
    };
    return keys;
}

ConverterResult UpiValueToBrushConverter::Convert(const QVariant &value)
{
    // A whole number in the current culture: white space around and a sign allowed, no group
    // separators; anything unreadable counts as 0.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    // Parsing goes through text, so the int 3 is read from "3", while a double 2.5 is unreadable
    // as a whole number and counts as 0.
    const qlonglong index = locale.toLongLong(value.toString().trimmed(), &ok);
    const qlonglong upi = ok ? index : 0;
    // The range test must come before the cast, since a negative number would become a huge index.
    const QString key = upi >= 0 && upi <= 5 ? ResourceKeys()[static_cast<size_t>(upi)]
                                             : QStringLiteral("ThemePollenNoneBrush");
    return BrushResources::Resolve(key);
}

ConverterResult UpiValueToBrushConverter::ConvertBack()
{
    throw NotSupportedException();
}

} // namespace Corvanel::Weather::Converters
