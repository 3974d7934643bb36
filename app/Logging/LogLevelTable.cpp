// SPDX-License-Identifier: MIT
#include "app/Logging/LogLevelTable.h"

#include "app/Logging/LogCategories.h"

namespace Corvanel::Weather::Logging {

using Corvanel::Platform::LogLevel;

// Decides whether an event of a given category and level is kept. Override collects minimum levels
// for dotted category prefixes, MinimumFor picks the longest one that covers the category or falls
// back to the table's own minimum, and IsEnabled compares against it.
LogLevelTable::LogLevelTable(LogLevel minimum) : minimum_(minimum) {}

LogLevelTable LogLevelTable::Default() {
    LogLevelTable table(LogLevel::Information);
    table.Override(LogCategories::WebServer, LogLevel::Warning);
    table.Override(LogCategories::HostingLifetime, LogLevel::Information);
    return table;
}

LogLevelTable &LogLevelTable::Override(const QString &categoryPrefix, LogLevel minimum) {
    // Replacing an existing entry keeps prefixes unique, so two equally long matches can't compete
    // in MinimumFor.
    for (Entry &entry : overrides_) {
        if (entry.Prefix == categoryPrefix) {
            entry.Minimum = minimum;
            return *this;
        }
    }
    overrides_.push_back({categoryPrefix, minimum});
    return *this;
}

LogLevel LogLevelTable::MinimumFor(const QString &category) const {
    LogLevel result = minimum_;
    // Below zero so that even an empty prefix, of size 0, can win.
    qsizetype best = -1;
    for (const Entry &entry : overrides_) {
        // Matches whole segments: "Qt" covers "Qt" and "Qt.qt.qpa.fonts" but not "Qtx".
        const bool covers = category.startsWith(entry.Prefix) &&
                            (category.size() == entry.Prefix.size() || category[entry.Prefix.size()] == u'.');
        if (covers && entry.Prefix.size() > best) {
            best = entry.Prefix.size();
            result = entry.Minimum;
        }
    }
    return result;
}

bool LogLevelTable::IsEnabled(const QString &category, LogLevel level) const {
    return level != LogLevel::None && level >= MinimumFor(category);
}

} // namespace Corvanel::Weather::Logging
