// SPDX-License-Identifier: MIT
#include "platform/Endpoints/InstalledEndpoints.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#endif

namespace Corvanel::Platform {
namespace {

// The folder of the running executable, also before the Qt application object exists.
QString ExecutableFolder() {
#ifdef Q_OS_WIN
    std::wstring buffer(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // Zero means the call failed, and a length equal to the buffer size means a truncated path.
    // Either way the Qt fallbacks below decide.
    if (length > 0 && length < buffer.size())
        return QFileInfo(QString::fromWCharArray(buffer.data(), static_cast<int>(length))).absolutePath();
#else
    // On Linux this link leads to the running executable. The result is empty where it can't be
    // resolved, for instance without /proc.
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
#endif
    // applicationDirPath needs the application object, so without one the current folder is the
    // last resort.
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

} // namespace

QString InstalledEndpoints::FilePath() {
    return QDir(ExecutableFolder()).filePath(QStringLiteral("settings/endpoints.json"));
}

ServiceEndpoints InstalledEndpoints::Load(const std::shared_ptr<ILogger> &logger) {
    return ServiceEndpoints::Load(FilePath(), logger);
}

} // namespace Corvanel::Platform
