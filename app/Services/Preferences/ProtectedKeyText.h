// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Preferences/ISecretProtector.h"

#include <QString>

#include <optional>

namespace Corvanel::Weather::Services {

// The stored text of a protected key: "protected:<scheme>:<Base64 of the protected bytes>".
// A text without the marker is a plain key, as a user may write it into the file.
class ProtectedKeyText
{
public:
    ProtectedKeyText() = delete;

    static bool IsProtected(const QString& stored);
    // Throws SecretProtectionError.
    static QString Protect(ISecretProtector& protector, const QString& plain);
    // The plain key: a plain text as it stands, a protected one opened; none when a protected
    // text cannot be opened here.
    static std::optional<QString> Open(ISecretProtector& protector, const QString& stored);
};

} // namespace Corvanel::Weather::Services
