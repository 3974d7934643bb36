// SPDX-License-Identifier: MIT
#include "platform/Client/UrlTemplate.h"

#include <stdexcept>

namespace Corvanel::Platform {

namespace {

// Builds request addresses by copying a pattern and replacing its numbered placeholders with
// encoded values. Fill asks each UrlArgument for its encoded form, which is plain digits for an
// integer and percent-encoded UTF-8 for text, with dots encoded too in a path segment. Only the
// values are encoded; the pattern's own text is copied unchanged.
bool IsUnreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
           || c == '.' || c == '_' || c == '~';
}

} // namespace

QString UrlArgument::Encoded() const
{
    if (const auto* number = std::get_if<std::int64_t>(&_value))
        return QString::number(*number);
    const QString& text = std::get<QString>(_value);
    return _pathSegment ? UrlTemplate::EncodePathSegment(text) : UrlTemplate::EncodeQueryValue(text);
}

QString UrlTemplate::EncodePathSegment(const QString& text)
{
    // Dots are replaced after encoding, so the new percent signs are not encoded again: "a.b"
    // gives "a%2Eb", not "a%252Eb".
    return EncodeQueryValue(text).replace(QLatin1Char('.'), QLatin1String("%2E"));
}

QString UrlTemplate::EncodeQueryValue(const QString& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString encoded;
    encoded.reserve(utf8.size());
    for (const char raw : utf8) {
        // Where char is signed, bytes from 0x80 up are negative, and shifting one would give a
        // negative index into Hex.
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            encoded += QLatin1Char(static_cast<char>(c));
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(Hex[c >> 4]);
            encoded += QLatin1Char(Hex[c & 0x0F]);
        }
    }
    return encoded;
}

QString UrlTemplate::Fill(const QString& pattern, const std::vector<UrlArgument>& values)
{
    QString url;
    url.reserve(pattern.size() + 32);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'{') {
            qsizetype end = i + 1;
            while (end < pattern.size() && pattern[end].isDigit() && pattern[end].unicode() < 128)
                ++end;
            // Needs at least one digit and a closing brace; "{}" or "{id}" is copied literally.
            if (end > i + 1 && end < pattern.size() && pattern[end] == u'}') {
                const auto index = static_cast<std::size_t>(pattern.mid(i + 1, end - i - 1).toULongLong());
                if (index >= values.size())
                    throw std::invalid_argument("address template placeholder {" + std::to_string(index)
                                                + "} has no value");
                // Scanning resumes behind the placeholder in the pattern, so inserted text is
                // never searched for placeholders.
                url += values[index].Encoded();
                i = end + 1;
                continue;
            }
        }
        url += c;
        ++i;
    }
    return url;
}

} // namespace Corvanel::Platform
