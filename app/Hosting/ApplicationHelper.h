// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Helpers {

// The program's own folder and the folders under it in which every file of the program lives.
// The paths are formed on each read; none of them creates its folder (the writers do).
class ApplicationHelper {
public:
    static inline const QString SettingsFolderName = QStringLiteral("settings");
    static inline const QString LogFolderName = QStringLiteral("logs");
    static inline const QString CacheFolderName = QStringLiteral("cache");

    // The folder that holds the executable, found once at first use. Works before the Qt
    // application object exists (the log is set up first).
    static QString AppDataRoot();
    static QString PreferencesFile();
    static QString LogDirectory();
    static QString CacheDirectory();

    // The same folders for a root of the caller's choosing.
    static QString PreferencesFileUnder(const QString &root);
    static QString LogDirectoryUnder(const QString &root);
    static QString CacheDirectoryUnder(const QString &root);
};

} // namespace Corvanel::Weather::Helpers
