// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiQueryString.h"

#include <QByteArray>

namespace Corvanel::Weather::Services::Api {

namespace {

// Splits the query part of a request target into decoded pairs and finds values by name. The
// constructor cuts the raw text at "&" and at the first "=" before Decode runs, so an encoded
// "%26" or "%3D" ends up inside a name or value instead of splitting it. HexValue returns -1 for
// anything but a hex digit, by which Decode recognises a malformed escape and keeps its "%" as
// plain text.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString ApiQueryString::Decode(std::string_view text) {
    // Bytes are collected first and read as UTF-8 at the end, because one character may span
    // several escapes: "%C3%A9" is a single "é".
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            bytes.append(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // For example "%41" gives 4 * 16 + 1 = 65, the letter "A".
            bytes.append(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    QString decoded = QString::fromUtf8(bytes);
    return decoded.isNull() ? QStringLiteral("") : decoded;
}

ApiQueryString::ApiQueryString(std::string_view target) {
    const std::size_t question = target.find('?');
    if (question == std::string_view::npos)
        return;
    std::string_view query = target.substr(question + 1);
    if (const std::size_t hash = query.find('#'); hash != std::string_view::npos)
        query = query.substr(0, hash);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // Skips the empty piece in "a=1&&b=2".
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            _parameters.emplace_back(Decode(pair), Decode({}));
        else
            _parameters.emplace_back(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
    }
}

std::optional<QString> ApiQueryString::Value(const QString &name) const {
    std::optional<QString> joined;
    for (const auto &[key, value] : _parameters) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Repeated names keep their order: "q=a&Q=b" gives "a,b" for "q".
        if (joined)
            *joined += QLatin1Char(',') + value;
        else
            joined = value;
    }
    return joined;
}

} // namespace Corvanel::Weather::Services::Api
