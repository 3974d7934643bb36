// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/LogLevel.h"

#include <QString>

#include <vector>

namespace Corvanel::Weather::Logging {

// Minimum level per category: a default plus overrides that apply to a category and to every
// category below it ("A.B" covers "A.B" and "A.B.C", not "A.BC"); the longest match wins.
class LogLevelTable {
public:
    explicit LogLevelTable(Corvanel::Platform::LogLevel minimum = Corvanel::Platform::LogLevel::Information);

    // The application's table: Information, the web server's categories at Warning, the host
    // lifetime at Information.
    static LogLevelTable Default();

    LogLevelTable &Override(const QString &categoryPrefix, Corvanel::Platform::LogLevel minimum);

    Corvanel::Platform::LogLevel MinimumFor(const QString &category) const;
    bool IsEnabled(const QString &category, Corvanel::Platform::LogLevel level) const;

private:
    struct Entry {
        QString Prefix;
        Corvanel::Platform::LogLevel Minimum;
    };
    Corvanel::Platform::LogLevel minimum_;
    std::vector<Entry> overrides_;
};

} // namespace Corvanel::Weather::Logging
