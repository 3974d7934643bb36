// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/ProtectedKeyText.h"

namespace Corvanel::Weather::Services {

namespace {

// Turns a plain key into marked, scheme-tagged Base64 text and back, leaving the work on the bytes
// to the protector.
const QString Marker = QStringLiteral("protected:");

} // namespace

bool ProtectedKeyText::IsProtected(const QString& stored)
{
    return stored.startsWith(Marker);
}

QString ProtectedKeyText::Protect(ISecretProtector& protector, const QString& plain)
{
    const QByteArray data = protector.Protect(plain.toUtf8());
    return Marker + protector.Scheme() + QLatin1Char(':') + QString::fromLatin1(data.toBase64());
}

std::optional<QString> ProtectedKeyText::Open(ISecretProtector& protector, const QString& stored)
{
    if (!IsProtected(stored))
        return stored;
    const QString rest = stored.mid(Marker.size());
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    // The first colon ends the scheme. A text without one, or with another protector's scheme,
    // gives none before anything is decoded.
    if (colon < 0 || rest.left(colon) != protector.Scheme())
        return std::nullopt;
    // The strict option matters: by default Qt skips invalid characters, and Unprotect would then
    // get bytes that differ from the stored ones.
    const auto decoded = QByteArray::fromBase64Encoding(rest.mid(colon + 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const auto plain = protector.Unprotect(*decoded);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

} // namespace Corvanel::Weather::Services
