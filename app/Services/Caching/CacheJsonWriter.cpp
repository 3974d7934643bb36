// SPDX-License-Identifier: MIT
#include "app/Services/Caching/CacheJsonWriter.h"

#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Corvanel::Weather::Services::Caching {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendEscape(std::string &out, char16_t unit)
{
    out += "\\u";
    out += HexDigits[(unit >> 12) & 0xF];
    out += HexDigits[(unit >> 8) & 0xF];
    out += HexDigits[(unit >> 4) & 0xF];
    out += HexDigits[unit & 0xF];
}

// The characters left as they are: printable ASCII apart from the quote, the backslash and
// the HTML-sensitive ones, which a file viewed in a browser could otherwise misread.
bool IsPlain(char16_t unit)
{
    if (unit < 0x20 || unit >= 0x7F)
        return false;
    switch (unit) {
    case u'"': case u'\\': case u'<': case u'>': case u'&': case u'\'': case u'+': case u'`':
        return false;
    default:
        return true;
    }
}

void AppendEscaped(std::string &out, const QString &text)
{
    out += '"';
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (IsPlain(unit)) {
            out += static_cast<char>(unit);
            continue;
        }
        switch (unit) {
        case u'\\': out += "\\\\"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        default: AppendEscape(out, unit); break; // surrogate pairs as two escapes
        }
    }
    out += '"';
}

} // namespace

void CacheJsonWriter::BeforeValue()
{
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back())
            out_ += ',';
        first_.back() = false;
    }
}

void CacheJsonWriter::BeginObject()
{
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
}

void CacheJsonWriter::EndObject()
{
    first_.pop_back();
    out_ += '}';
}

void CacheJsonWriter::BeginArray()
{
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}

void CacheJsonWriter::EndArray()
{
    first_.pop_back();
    out_ += ']';
}

void CacheJsonWriter::Name(std::string_view name)
{
    BeforeValue();
    AppendEscaped(out_, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    out_ += ':';
    afterName_ = true;
}

void CacheJsonWriter::Quoted(std::string_view asciiText)
{
    BeforeValue();
    out_ += '"';
    out_ += asciiText;
    out_ += '"';
}

void CacheJsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

void CacheJsonWriter::Text(const QString &value)
{
    if (value.isNull())
        return Null();
    BeforeValue();
    AppendEscaped(out_, value);
}

void CacheJsonWriter::Flag(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
}

void CacheJsonWriter::WholeNumber(std::optional<int> value)
{
    if (!value)
        return Null();
    BeforeValue();
    out_ += std::to_string(*value);
}

void CacheJsonWriter::Number(std::optional<double> value)
{
    if (!value)
        return Null();
    std::string text = FormatNumber(*value); // before BeforeValue: a failure leaves no comma behind
    BeforeValue();
    out_ += text;
}

void CacheJsonWriter::Date(std::optional<QDate> value)
{
    if (!value || !value->isValid())
        return Null();
    Quoted(FormatDate(*value));
}

void CacheJsonWriter::DateTime(std::optional<QDateTime> value)
{
    if (!value || !value->isValid())
        return Null();
    const QTime time = value->time();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "T%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    std::string text = FormatDate(value->date()) + buffer;
    if (const int ms = time.msec(); ms != 0) {
        std::snprintf(buffer, sizeof buffer, ".%03d", ms);
        std::string fraction = buffer;
        while (fraction.back() == '0')
            fraction.pop_back();
        text += fraction;
    }
    Quoted(text);
}

void CacheJsonWriter::Identifier(const QUuid &value)
{
    Quoted(value.toString(QUuid::WithoutBraces).toLower().toStdString());
}

std::string CacheJsonWriter::FormatDate(const QDate &date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return buffer;
}

std::string CacheJsonWriter::FormatNumber(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("A number that is not finite cannot be written to a cache file.");
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";

    // Shortest round-trip digits, then laid out as .NET does: plain up to 15 integer digits
    // (or as many as the digits themselves) and down to 0.0001, else d.dddE+XX.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    bool negative = false;
    for (char c : text.substr(0, e)) {
        if (c == '-')
            negative = true;
        else if (c != '.')
            digits += c;
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int scale = exponent + 1; // value = 0.digits x 10^scale
    const int count = static_cast<int>(digits.size());
    const int maxDigits = std::max(count, 15);

    std::string out = negative ? "-" : "";
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out += digits.substr(1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(scale - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(scale));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(scale));
    }
    return out;
}

} // namespace Corvanel::Weather::Services::Caching
