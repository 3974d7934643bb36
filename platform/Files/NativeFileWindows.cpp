// SPDX-License-Identifier: MIT
#include "platform/Files/NativeFile.h"

#include <QFileInfo>

#include <io.h>
#include <windows.h>

namespace Corvanel::Platform::NativeFile {

// Windows has no FIFOs in the file system; devices and pipes show as sequential files.
OpenResult OpenRegularForReading(const QString &path, QFile &file, QString &error)
{
    const QFileInfo info(path);
    if (!info.exists())
        return OpenResult::Missing;
    if (info.isDir())
        return OpenResult::Directory;
    if (!info.isFile())
        return OpenResult::NotRegular;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return OpenResult::Failed;
    }
    if (file.isSequential()) {
        file.close();
        return OpenResult::NotRegular;
    }
    return OpenResult::Opened;
}

bool SyncToDisk(QFileDevice &file, QString &error)
{
    // The C run-time descriptor Qt hands out wraps the file's own handle.
    const int fd = file.handle();
    const auto handle = fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle)) {
        error = qt_error_string(-1);
        return false;
    }
    return true;
}

} // namespace Corvanel::Platform::NativeFile
