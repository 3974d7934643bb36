// SPDX-License-Identifier: MIT
#include "app/Services/Caching/CacheJsonReader.h"

#include "platform/Dates/IsoDateTime.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace Corvanel::Weather::Services::Caching::CacheJsonReader {

// Decodes a cache file into a JSON tree and then takes typed values out of it, refusing the wrong
// kind instead of converting it. Parse comes first; the other readers take a node and its path,
// which serves only the error message. Most of them turn null into an empty result, but Object and
// Flag refuse it. Syntax errors leave Parse as nlohmann's own exception, while a wrong form goes
// through Fail as CacheFormatError.
Json Parse(const QByteArray &bytes)
{
    QString text;
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding); // drops the signature
        text = decoder(bytes);
    } else {
        text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    }
    // Encoding the decoded text again gives the parser valid UTF-8, with U+FFFD where bytes were
    // bad; the raw bytes could make it throw.
    const QByteArray utf8 = text.toUtf8();
    // An empty file is a syntax error here, not a null value.
    return Json::parse(utf8.constData(), utf8.constData() + utf8.size());
}

void Fail(const std::string &path, const char *expected)
{
    throw CacheFormatError(std::string("Expected ") + expected + " at " + path + ".");
}

const Json::object_t &Object(const Json &value, const std::string &path)
{
    if (!value.is_object())
        Fail(path, "an object");
    // Points into value, so the result is usable only while the caller keeps that JSON tree alive.
    return *value.get_ptr<const Json::object_t *>();
}

const Json::array_t *Array(const Json &value, const std::string &path)
{
    if (value.is_null())
        return nullptr;
    if (!value.is_array())
        Fail(path, "an array or null");
    return value.get_ptr<const Json::array_t *>();
}

QString Text(const Json &value, const std::string &path)
{
    if (value.is_null())
        return {};
    if (!value.is_string())
        Fail(path, "a string or null");
    const auto &text = *value.get_ptr<const std::string *>();
    // The writer stores a null QString as null, so the two must stay distinct for a text to
    // survive a save and load.
    if (text.empty())
        return QStringLiteral(""); // empty, not null
    return QString::fromStdString(text);
}

std::optional<double> Number(const Json &value, const std::string &path)
{
    if (value.is_null())
        return std::nullopt;
    // True for integers too, so 21 reads as 21.0.
    if (!value.is_number())
        Fail(path, "a number or null");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Fail(path, "a finite number");
    return number;
}

std::optional<int> WholeNumber(const Json &value, const std::string &path)
{
    if (value.is_null())
        return std::nullopt;
    // Must come before the signed test, which also accepts unsigned values: 18446744073709551615
    // taken as int64 would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    // Reached by 2147483648, which is out of range, and by 3.0, which the parser holds as a
    // floating-point number.
    Fail(path, "a 32-bit whole number or null");
}

bool Flag(const Json &value, const std::string &path)
{
    if (!value.is_boolean())
        Fail(path, "true or false");
    return value.get<bool>();
}

std::optional<QDate> Date(const Json &value, const std::string &path)
{
    if (value.is_null())
        return std::nullopt;
    // A string that does not parse falls through to the same failure as a wrong kind.
    if (value.is_string())
        if (auto date = Platform::IsoDateTime::ParseDate(QString::fromStdString(value.get<std::string>())))
            return date;
    Fail(path, "a date \"yyyy-MM-dd\" or null");
}

std::optional<QDateTime> DateTime(const Json &value, const std::string &path)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        if (auto parsed = Platform::IsoDateTime::Parse(QString::fromStdString(value.get<std::string>()))) {
            // The records hold a location's wall clock as Qt::UTC (fields as written, so no
            // DST rule of this machine shifts them). Stored times carry no offset; one that does
            // counts as the wall clock at that offset, as the forecast answers' times do.
            return QDateTime(parsed->Date, parsed->Time, Qt::UTC);
        }
    Fail(path, "an ISO 8601 date and time or null");
}

std::string Member(const std::string &path, const std::string &name)
{
    // The name is not escaped, as the path is only read by people.
    return path + "." + name;
}

std::string Element(const std::string &path, std::size_t index)
{
    // The index counts from 0: "$.data" and 2 give "$.data[2]".
    return path + "[" + std::to_string(index) + "]";
}

} // namespace Corvanel::Weather::Services::Caching::CacheJsonReader
