// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Platform {

// Where one remote service lives: scheme ("https" or "http"), host and an optional port.
struct ServiceEndpoint {
    QString Scheme = QStringLiteral("https");
    QString Host;
    std::optional<int> Port;

    // "https://api.open-meteo.com" or "http://127.0.0.1:8080", without a trailing slash;
    // request templates append their path ("/v1/forecast?...").
    QString BaseUrl() const;
    // Reads "scheme://host[:port]" (a trailing "/" allowed, nothing else after the authority).
    static std::optional<ServiceEndpoint> FromUrl(const QString &url);
    bool IsValid() const;

    friend bool operator==(const ServiceEndpoint &, const ServiceEndpoint &) = default;
};

} // namespace Corvanel::Platform
