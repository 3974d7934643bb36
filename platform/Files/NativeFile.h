// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QString>

// The operating system's part of the file helpers; one implementation per platform.
namespace Corvanel::Platform::NativeFile {

enum class OpenResult { Opened, Missing, Directory, NotRegular, Failed };

// Opens path for reading only when it is a regular file (links followed), and never blocks:
// anything else at the path (a FIFO, a device) is refused before it is opened, and a FIFO put in
// its place meanwhile cannot hold the open up. error: the system's reason when Failed.
OpenResult OpenRegularForReading(const QString &path, QFile &file, QString &error);

// Pushes what was written to the open file down to the storage device.
bool SyncToDisk(QFileDevice &file, QString &error);

} // namespace Corvanel::Platform::NativeFile
