// SPDX-License-Identifier: MIT
#include "platform/Endpoints/ServiceEndpoint.h"

namespace Corvanel::Platform {
namespace {

// Converts a service address between its URL text and its scheme, host and port. FromUrl splits
// the text and lets IsValid judge the pieces, so the rules for host characters and port range sit
// in one place. BaseUrl joins the fields without checking them, so code that fills them directly
// has to call IsValid itself.
bool IsHostChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
           u == '_';
}

bool IsValidHost(const QString &host) {
    if (host.isEmpty())
        return false;
    if (host.startsWith(u'[') && host.endsWith(u']')) { // IPv6 literal
        for (QChar c : QStringView(host).mid(1, host.size() - 2))
            if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u':' || c == u'.'))
                return false;
        return host.size() > 2;
    }
    // '/', '?' and '@' are not host characters, so a path, query or user name that FromUrl leaves
    // in the authority makes the whole URL invalid.
    return std::all_of(host.begin(), host.end(), IsHostChar);
}

} // namespace

QString ServiceEndpoint::BaseUrl() const {
    QString url = Scheme + QStringLiteral("://") + Host;
    if (Port)
        url += u':' + QString::number(*Port);
    return url;
}

bool ServiceEndpoint::IsValid() const {
    return (Scheme == QLatin1String("https") || Scheme == QLatin1String("http")) && IsValidHost(Host) &&
           (!Port || (*Port >= 1 && *Port <= 65535));
}

std::optional<ServiceEndpoint> ServiceEndpoint::FromUrl(const QString &url) {
    const qsizetype sep = url.indexOf(QLatin1String("://"));
    if (sep <= 0)
        return std::nullopt;
    ServiceEndpoint endpoint;
    endpoint.Scheme = url.left(sep).toLower();
    QString authority = url.mid(sep + 3);
    if (authority.endsWith(u'/'))
        authority.chop(1);
    const qsizetype colon = authority.lastIndexOf(u':');
    const qsizetype bracket = authority.lastIndexOf(u']');
    // Colons inside brackets belong to an IPv6 literal: "[::1]:8080" is split at its last colon,
    // while "[::1]" has no port.
    if (colon >= 0 && colon > bracket) {
        bool ok = false;
        const int port = authority.mid(colon + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        endpoint.Port = port;
        authority.truncate(colon);
    }
    endpoint.Host = authority;
    if (!endpoint.IsValid())
        return std::nullopt;
    return endpoint;
}

} // namespace Corvanel::Platform
