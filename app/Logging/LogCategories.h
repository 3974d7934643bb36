// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Logging {

// Category names with a level of their own.
struct LogCategories {
    // The embedded web server and everything below it; only warnings and worse are kept.
    static inline const QString WebServer = QStringLiteral("Microsoft.AspNetCore");
    // Start and stop of the service host.
    static inline const QString HostingLifetime = QStringLiteral("Microsoft.Hosting.Lifetime");
    // Qt's own diagnostics; a Qt logging category is appended ("Qt.qt.qpa.fonts").
    static inline const QString QtDiagnostics = QStringLiteral("Qt");
};

} // namespace Corvanel::Weather::Logging
