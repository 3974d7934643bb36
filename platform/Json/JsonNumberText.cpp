// SPDX-License-Identifier: MIT
#include "platform/Json/JsonNumberText.h"

namespace Corvanel::Platform::JsonDetail {

QString NumberTextOf(const JsonScalar& value)
{
    switch (value.Kind) {
    case JsonScalarKind::Integer: return QString::number(value.Integer);
    case JsonScalarKind::Unsigned: return QString::number(value.Unsigned);
    case JsonScalarKind::Float: break;
    default: return {};
    }
    if (value.NumberText == nullptr)
        return QString::number(value.Float, 'g', 17);
    // The parser writes the C locale's decimal point into the text (a comma under some
    // LC_NUMERIC settings); a JSON number has no character other than digits, signs, the
    // exponent letter and that point.
    QString text = QString::fromLatin1(value.NumberText->data(), static_cast<qsizetype>(value.NumberText->size()));
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        const bool kept = (u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'e' || u == u'E';
        if (!kept)
            c = QLatin1Char('.');
    }
    return text;
}

} // namespace Corvanel::Platform::JsonDetail
