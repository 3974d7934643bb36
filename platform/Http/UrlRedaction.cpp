// SPDX-License-Identifier: MIT
#include "platform/Http/UrlRedaction.h"

#include <QStringList>

namespace Corvanel::Platform {

// Masks the values of query parameters whose names look secret, leaving the rest of the address as
// it was.
bool UrlRedaction::IsSecretParameter(const QString &name) {
    QString folded = name.toLower();
    // Folding lets one part cover several spellings: "API-Key" and "api_key" both become "apikey",
    // which contains "key".
    folded.remove(u'_').remove(u'-');
    static const char *const parts[] = {"key", "token", "secret", "password", "passwd", "signature", "auth", "credential"};
    for (const char *part : parts)
        if (folded.contains(QLatin1String(part)))
            return true;
    return false;
}

QString UrlRedaction::Redact(const QString &url) {
    const qsizetype query = url.indexOf(u'?');
    if (query < 0)
        return url;
    const qsizetype fragment = url.indexOf(u'#', query);
    const QString head = url.left(query + 1);
    const QString tail = fragment < 0 ? QString() : url.mid(fragment);
    // A length of -1 takes everything up to the end when there is no fragment.
    const QString body = url.mid(query + 1, fragment < 0 ? -1 : fragment - query - 1);
    QStringList pairs = body.split(u'&');
    for (QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        const QString name = eq < 0 ? pair : pair.left(eq);
        // A pair without "=" has no value to mask. For example, "?id=5&api_key=abc#top" becomes
        // "?id=5&api_key=***#top".
        if (eq >= 0 && IsSecretParameter(name))
            pair = name + QStringLiteral("=***");
    }
    return head + pairs.join(u'&') + tail;
}

} // namespace Corvanel::Platform
