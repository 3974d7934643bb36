// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace Corvanel::Platform {

// What reading a settings or cache file gave.
struct BoundedFileContent {
    enum class Outcome { Read, Missing, Directory, NotRegular, TooLarge, Failed };

    Outcome State = Outcome::Failed;
    QByteArray Bytes; // the whole file, when Read
    QString Error;    // why it was not read (never the path); empty when Read or Missing

    bool IsRead() const { return State == Outcome::Read; }
    // A regular file stands at the path, whether or not it could be taken whole.
    bool IsRegularFile() const { return State == Outcome::Read || State == Outcome::TooLarge; }
};

// Reads a file of at most maxBytes. Only a regular file (or a link to one) is read; a FIFO or a
// device in its place is refused without waiting for it, and a file that is or grows larger
// than maxBytes is refused after at most maxBytes + 1 bytes.
BoundedFileContent ReadBoundedFile(const QString &path, qint64 maxBytes);

} // namespace Corvanel::Platform
