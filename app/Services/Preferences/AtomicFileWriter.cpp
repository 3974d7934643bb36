// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/AtomicFileWriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Corvanel::Weather::Services {

AtomicFileWriter::Result AtomicFileWriter::Write(const QString& path, const QByteArray& data,
                                                 const std::function<void()>& beforeReplace)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        return folder.exists() && !folder.isWritable() ? Result::AccessDenied : Result::Failed;
    }
#ifndef Q_OS_WIN
    // On the temporary file, before anything is written into it.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Result::Failed;
#endif
    if (file.write(data) != data.size())
        return Result::Failed; // the temporary file goes with `file`
    if (beforeReplace)
        beforeReplace();
    return file.commit() ? Result::Written : Result::Failed;
}

} // namespace Corvanel::Weather::Services
