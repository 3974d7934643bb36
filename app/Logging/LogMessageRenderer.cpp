// SPDX-License-Identifier: MIT
#include "app/Logging/LogMessageRenderer.h"

#include "platform/Logging/ControlCharacters.h"
#include "platform/Logging/MessageTemplate.h"

#include <cmath>

namespace Corvanel::Weather::Logging {

using Corvanel::Platform::LogValue;

namespace {

// Digits are always ASCII; the culture gives the decimal separator and the minus sign.
QString Localise(QString text, const QLocale &locale) {
    if (text.startsWith(u'-'))
        text.replace(0, 1, locale.negativeSign());
    return text.replace(u'.', locale.decimalPoint());
}

// The shortest text that reads back as the same number, in positional form unless the decimal
// exponent is 15 or more or below -4 ("1E+15", "1E-05"); never grouped.
QString RenderDouble(double number, const QLocale &locale) {
    if (std::isnan(number))
        return QStringLiteral("NaN");
    if (std::isinf(number))
        return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const QLocale c = QLocale::c();
    QString scientific = c.toString(number, 'e', QLocale::FloatingPointShortest);
    const qsizetype mark = scientific.indexOf(u'e');
    const int exponent = mark < 0 ? 0 : scientific.mid(mark + 1).toInt();
    if (number != 0 && (exponent >= 15 || exponent < -4))
        return Localise(scientific.replace(u'e', u'E'), locale);
    return Localise(c.toString(number, 'f', QLocale::FloatingPointShortest), locale);
}

} // namespace

QString LogMessageRenderer::Escape(const QString &text, bool escapeQuotes) {
    QString out = Corvanel::Platform::EscapeControlCharacters(text);
    if (escapeQuotes)
        out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return out;
}

QString LogMessageRenderer::RenderValue(const LogValue &value, const QLocale &locale) {
    switch (value.GetKind()) {
    case LogValue::Kind::Null:
        return QStringLiteral("null");
    case LogValue::Kind::String: {
        // A null text is a missing value, not an empty one.
        const QString text = value.AsString();
        if (text.isNull())
            return QStringLiteral("null");
        return QLatin1Char('"') + Escape(text) + QLatin1Char('"');
    }
    case LogValue::Kind::Token:
        return value.AsString();
    case LogValue::Kind::Integer:
        return Localise(QString::number(value.AsInteger()), locale);
    case LogValue::Kind::Double:
        return RenderDouble(value.AsDouble(), locale);
    case LogValue::Kind::Boolean:
        return value.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

QString LogMessageRenderer::Render(const QString &messageTemplate, const std::vector<LogValue> &args,
                                   const QLocale &locale) {
    return Corvanel::Platform::MessageTemplate::Render(
        messageTemplate, args, [&locale](const LogValue &value) { return RenderValue(value, locale); });
}

} // namespace Corvanel::Weather::Logging
