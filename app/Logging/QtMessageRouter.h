// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace Corvanel::Weather::Logging {

class LoggingCore;

// Sends Qt's own diagnostics (qWarning, QML warnings, ...) into the log under the category "Qt"
// (or "Qt." and the Qt logging category), at the level matching the message type.
class QtMessageRouter {
public:
    static void Install(std::shared_ptr<LoggingCore> core);
    // Restores the handler that was active before Install.
    static void Uninstall();

    // The category and the literal template a Qt message is logged with (exposed for tests).
    static QString CategoryFor(const char *qtCategory);
    static QString TemplateFor(const QString &message);
};

} // namespace Corvanel::Weather::Logging
