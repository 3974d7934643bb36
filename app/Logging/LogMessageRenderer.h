// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/LogValue.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace Corvanel::Weather::Logging {

// Fills a message template for the log file. Strings are quoted, with quotes and control
// characters escaped so that no value taken from outside can break or forge a line; numbers use
// the given culture; null is written as null; a placeholder without a value stays as written.
class LogMessageRenderer {
public:
    static QString Render(const QString &messageTemplate,
                          const std::vector<Corvanel::Platform::LogValue> &args,
                          const QLocale &locale = QLocale());
    static QString RenderValue(const Corvanel::Platform::LogValue &value, const QLocale &locale = QLocale());
    // The text between the quotes of a rendered string; without escapeQuotes only the control
    // characters are escaped.
    static QString Escape(const QString &text, bool escapeQuotes = true);
};

} // namespace Corvanel::Weather::Logging
