// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Platform {

// For anything that would show an address (logs, error texts): the values of key-like query
// parameters ("api_key", "apiKey", "key", "token", "secret", "password", ...) become "***".
class UrlRedaction {
public:
    static QString Redact(const QString &url);
    static bool IsSecretParameter(const QString &name);
};

} // namespace Corvanel::Platform
