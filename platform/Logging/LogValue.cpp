// SPDX-License-Identifier: MIT
#include "platform/Logging/LogValue.h"

#include <QLocale>

#include <cmath>

namespace Corvanel::Platform {

// Reads a typed log argument back and turns it into plain text. ToString switches on the kind held
// and fetches the value through the matching accessor, while an accessor asked for another kind
// falls back to a default instead of throwing. A null C string leaves the value in its Null kind,
// which prints as "(null)".
LogValue::LogValue(const char *text) {
    if (text)
        value_ = QString::fromUtf8(text);
}

QString LogValue::AsString() const {
    if (const auto *text = std::get_if<QString>(&value_))
        return *text;
    if (const auto *token = std::get_if<LogToken>(&value_))
        return token->Text;
    return {};
}

// No conversion from Double: a held 2.5 gives 0 here.
qint64 LogValue::AsInteger() const {
    const auto *number = std::get_if<qint64>(&value_);
    return number ? *number : 0;
}

double LogValue::AsDouble() const {
    if (const auto *number = std::get_if<double>(&value_))
        return *number;
    // An integer is widened, so a held 3 gives 3.0; beyond 2^53 the result may be rounded.
    if (const auto *number = std::get_if<qint64>(&value_))
        return static_cast<double>(*number);
    return 0.0;
}

bool LogValue::AsBoolean() const {
    const auto *flag = std::get_if<bool>(&value_);
    return flag && *flag;
}

QString LogValue::ToString() const {
    switch (GetKind()) {
    case Kind::Null:
        return QStringLiteral("(null)");
    case Kind::String:
    case Kind::Token:
        return AsString();
    case Kind::Integer:
        return QString::number(AsInteger());
    case Kind::Double: {
        const double number = AsDouble();
        if (std::isnan(number))
            return QStringLiteral("NaN");
        // NaN and the infinities are spelled out here, so the number formatting below sees finite
        // values only.
        if (std::isinf(number))
            return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        return QLocale::c().toString(number, 'g', QLocale::FloatingPointShortest);
    }
    case Kind::Boolean:
        return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

} // namespace Corvanel::Platform
