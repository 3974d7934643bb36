// SPDX-License-Identifier: MIT
#include "app/Hosting/ApplicationHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#endif

namespace Corvanel::Weather::Helpers {
namespace {

// Finds the folder of the running executable and forms the paths of the preferences, logs and
// cache under it. AppDataRoot keeps the folder, and the methods without a parameter pass it to
// their "Under" counterparts. Those only join strings, so they work for any root.
QString ExecutableFolder()
{
#ifdef Q_OS_WIN
    std::wstring buffer(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length equal to the buffer size means a truncated path; like 0, the failure result, it
    // leads to the fallbacks below.
    if (length > 0 && length < buffer.size())
        return QFileInfo(QString::fromWCharArray(buffer.data(), static_cast<int>(length))).absolutePath();
#else
    // The link resolves to the running binary itself, also before QCoreApplication exists.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.canonicalFilePath();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
#endif
    // applicationDirPath needs the application object; without one, the current directory is the
    // last resort.
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString Join(const QString &root, const QString &name)
{
    return QDir(root).filePath(name);
}

} // namespace

QString ApplicationHelper::AppDataRoot()
{
    // Initialised once, so a later change of the working directory cannot move the root.
    static const QString root = ExecutableFolder();
    return root;
}

QString ApplicationHelper::PreferencesFile() { return PreferencesFileUnder(AppDataRoot()); }
QString ApplicationHelper::LogDirectory() { return LogDirectoryUnder(AppDataRoot()); }
QString ApplicationHelper::CacheDirectory() { return CacheDirectoryUnder(AppDataRoot()); }

QString ApplicationHelper::PreferencesFileUnder(const QString &root)
{
    return Join(Join(root, SettingsFolderName), QStringLiteral("preferences.json"));
}

QString ApplicationHelper::LogDirectoryUnder(const QString &root) { return Join(root, LogFolderName); }
QString ApplicationHelper::CacheDirectoryUnder(const QString &root) { return Join(root, CacheFolderName); }

} // namespace Corvanel::Weather::Helpers
