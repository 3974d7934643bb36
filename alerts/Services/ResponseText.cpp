// SPDX-License-Identifier: MIT
#include "alerts/Services/ResponseText.h"

#include <QStringDecoder>
#include <QStringList>

#include <stdexcept>

namespace Corvanel::Weather::Services::ResponseText {

namespace {

// The charset parameter of a Content-Type value ("application/json; charset=\"ISO-8859-1\""),
// or a null text.
QString Charset(const QString &contentType)
{
    const QStringList parts = contentType.split(u';');
    // Starts at 1 because part 0 is the media type; an empty header splits into one part, so the
    // loop doesn't run.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf(u'=');
        // The test for a missing '=' must come first: left(-1) returns the whole text, so a bare
        // "charset" would pass as a name.
        if (equals < 0 || parameter.left(equals).trimmed().compare(u"charset", Qt::CaseInsensitive) != 0)
            continue;
        QString value = parameter.mid(equals + 1).trimmed();
        // The size test keeps a lone quote, which both starts and ends the text, from being
        // stripped.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QString();
}

bool IsUtf8(const QString &charset)
{
    return charset.compare(u"utf-8", Qt::CaseInsensitive) == 0 || charset.compare(u"utf8", Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray Utf8(const Platform::HttpHeaders &headers, const QByteArray &body)
{
    const QString charset = Charset(headers.Value(QStringLiteral("Content-Type")).value_or(QString()));
    // The bytes are returned as they came, without checking that they are valid UTF-8.
    if (charset.isEmpty() || IsUtf8(charset))
        return body;
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid())
        throw std::invalid_argument("the answer's character set is not known");
    // decode() returns a lazy proxy; storing it as a QString performs the conversion.
    const QString text = decoder.decode(body);
    return text.toUtf8();
}

} // namespace Corvanel::Weather::Services::ResponseText
