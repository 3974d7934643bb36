// SPDX-License-Identifier: MIT
#include "platform/Files/BoundedFileReader.h"

#include "platform/Files/NativeFile.h"

#include <QFile>

#include <algorithm>

namespace Corvanel::Platform {

namespace {

using Outcome = BoundedFileContent::Outcome;

// Opens a path through NativeFile, turns each refusal into an outcome with a reason where there is
// one, and then collects the bytes in memory. The limit is checked twice, first against the size
// the file reports and then against the bytes that really arrive. A refusal is built afresh
// without Bytes, so a partial read never reaches the caller.
BoundedFileContent Refused(Outcome state, QString error)
{
    BoundedFileContent content;
    content.State = state;
    content.Error = std::move(error);
    return content;
}

QString TooLargeText(qint64 maxBytes)
{
    return QStringLiteral("The file is larger than %1 bytes").arg(maxBytes);
}

} // namespace

BoundedFileContent ReadBoundedFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    QString error;
    switch (NativeFile::OpenRegularForReading(path, file, error)) {
    case NativeFile::OpenResult::Opened:
        break;
    case NativeFile::OpenResult::Missing:
        return Refused(Outcome::Missing, {});
    case NativeFile::OpenResult::Directory:
        return Refused(Outcome::Directory, QStringLiteral("A folder stands in place of the file"));
    case NativeFile::OpenResult::NotRegular:
        return Refused(Outcome::NotRegular, QStringLiteral("It is not a regular file"));
    case NativeFile::OpenResult::Failed:
        return Refused(Outcome::Failed, error);
    }
    if (file.size() > maxBytes)
        return Refused(Outcome::TooLarge, TooLargeText(maxBytes));

    // In pieces, up to one byte past the limit: the file may grow after its size was seen.
    constexpr qint64 Piece = 64 * 1024;
    BoundedFileContent content;
    content.Bytes.reserve(static_cast<qsizetype>(std::min(file.size(), maxBytes)));
    for (;;) {
        // With maxBytes 100000 the first piece has room for 65536 bytes and, if that fills up, the
        // second for 34465, one past the limit. Room never drops to 0, because a total above
        // maxBytes has already returned, so a read of 0 means the end of the file.
        const qint64 room = std::min(Piece, maxBytes + 1 - content.Bytes.size());
        const qsizetype start = content.Bytes.size();
        content.Bytes.resize(start + static_cast<qsizetype>(room));
        const qint64 read = file.read(content.Bytes.data() + start, room);
        if (read < 0)
            return Refused(Outcome::Failed, file.errorString());
        // A short read leaves unset bytes at the tail; cutting them off also puts the next start
        // right.
        content.Bytes.resize(start + static_cast<qsizetype>(read));
        if (content.Bytes.size() > maxBytes)
            return Refused(Outcome::TooLarge, TooLargeText(maxBytes));
        if (read == 0)
            break;
    }
    content.State = Outcome::Read;
    return content;
}

} // namespace Corvanel::Platform
