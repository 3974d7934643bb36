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

// Builds the JSON text of a cache file call by call, turning each value into its file form before
// the platform writer appends it. Callers open an object or array, give a Name before each
// member's value and close what they opened. An absent number or date becomes null, so its member
// stays in the file. Dates go out as quoted strings, while doubles are laid out by FormatNumber
// and inserted as raw text.
void CacheJsonWriter::BeginObject() { writer_.StartObject(); }
void CacheJsonWriter::EndObject() { writer_.EndObject(); }
void CacheJsonWriter::BeginArray() { writer_.StartArray(); }
void CacheJsonWriter::EndArray() { writer_.EndArray(); }
void CacheJsonWriter::Name(std::string_view name) { writer_.Name(name); }
void CacheJsonWriter::Null() { writer_.Null(); }
void CacheJsonWriter::Text(const QString &value) { writer_.String(value); }
void CacheJsonWriter::Flag(bool value) { writer_.Bool(value); }

void CacheJsonWriter::WholeNumber(std::optional<int> value)
{
    if (!value)
        return Null();
    writer_.Number(*value);
}

void CacheJsonWriter::Number(std::optional<double> value)
{
    if (!value)
        return Null();
    writer_.Raw(FormatNumber(*value)); // formed first: a failure leaves no comma behind
}

void CacheJsonWriter::Date(std::optional<QDate> value)
{
    // The parts of an invalid QDate are all 0, so without this test it would be written as
    // "0000-00-00".
    if (!value || !value->isValid())
        return Null();
    writer_.String(QString::fromStdString(FormatDate(*value)));
}

void CacheJsonWriter::DateTime(std::optional<QDateTime> value)
{
    if (!value || !value->isValid())
        return Null();
    // These are the fields in the value's own time zone; since no offset is written, the zone is
    // lost.
    const QTime time = value->time();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "T%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    std::string text = FormatDate(value->date()) + buffer;
    if (const int ms = time.msec(); ms != 0) {
        std::snprintf(buffer, sizeof buffer, ".%03d", ms);
        std::string fraction = buffer;
        // 250 ms gives ".250" and then ".25". As ms is not 0, a nonzero digit stops the loop
        // before the point.
        while (fraction.back() == '0')
            fraction.pop_back();
        text += fraction;
    }
    writer_.String(QString::fromStdString(text));
}

void CacheJsonWriter::Identifier(const QUuid &value)
{
    writer_.String(value.toString(QUuid::WithoutBraces).toLower());
}

std::string CacheJsonWriter::FormatDate(const QDate &date)
{
    char buffer[16];
    // Padding keeps four year digits: the year 1 gives "0001-01-01".
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return buffer;
}

std::string CacheJsonWriter::FormatNumber(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("A number that is not finite cannot be written to a cache file.");
    // -0.0 compares equal to 0, so only signbit can tell the sign.
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";

    // Shortest round-trip digits, then laid out as .NET does: plain up to 15 integer digits
    // (or as many as the digits themselves) and down to 0.0001, else d.dddE+XX.
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as value: 1234.5
    // becomes "1.2345e+03", so digits is "12345", exponent 3 and scale 4.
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
    // 1e14 has scale 15 and stays plain, 1e15 has 16 and becomes "1E+15"; 0.0001 has scale -3 and
    // stays plain, 0.00001 has -4 and becomes "1E-05".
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
        // 0.00025 has digits "25" and scale -3, so three zeros follow the point.
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        out += digits;
        // 1500 has digits "15" and scale 4, so two zeros are added.
        out.append(static_cast<std::size_t>(scale - count), '0');
    } else {
        // Here scale lies between 1 and count - 1, so both sides of the point have digits: "215"
        // with scale 2 gives "21.5".
        out += digits.substr(0, static_cast<std::size_t>(scale));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(scale));
    }
    return out;
}

} // namespace Corvanel::Weather::Services::Caching
