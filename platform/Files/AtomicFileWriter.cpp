// SPDX-License-Identifier: MIT
#include "platform/Files/AtomicFileWriter.h"

#include "platform/Files/NativeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Corvanel::Platform {

namespace {

using Result = AtomicFileWriter::Result;
using Outcome = AtomicFileWriter::Outcome;
using Fill = std::function<bool(QSaveFile &, QString &)>;

bool WriteAll(QFileDevice &file, const char *data, qint64 size, QString &error)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0) {
            error = file.errorString();
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

Result Failure(const QString &path, QString error, Outcome state = Outcome::Failed)
{
    // Qt names the file with its whole path in some texts; the log gets its name only.
    if (!path.isEmpty())
        error.replace(path, QFileInfo(path).fileName());
    if (error.isEmpty())
        error = QStringLiteral("Unknown error");
    return {state, std::move(error)};
}

Result Replace(const QString &path, const AtomicWriteOptions &options, const Fill &fill)
{
    const QFileInfo existing(path);
    if (existing.isSymLink() && existing.exists() && !existing.isFile() && !existing.isDir())
        return Failure(path, QStringLiteral("The file is a link to something that is not a regular file"));

    QSaveFile file(path);
    // Unbuffered, so that each write reaches the system at once and its failure is seen there.
    // Through Qt's buffer the last piece is written only inside commit(), whose failure to write
    // it does not stop the rename: a full disk would leave an empty file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo folder(existing.absolutePath());
        return Failure(path, file.errorString(),
                       folder.exists() && !folder.isWritable() ? Outcome::AccessDenied : Outcome::Failed);
    }
#ifndef Q_OS_WIN
    if (options.OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Failure(path, file.errorString()); // the temporary file goes with `file`
#endif
    QString error;
    bool whole = fill(file, error);
    if (whole && !file.flush()) {
        error = file.errorString();
        whole = false;
    }
    if (whole)
        whole = NativeFile::SyncToDisk(file, error);
    if (!whole) {
        file.cancelWriting();
        return Failure(path, error);
    }
    if (options.BeforeReplace)
        options.BeforeReplace();
    if (!file.commit())
        return Failure(path, file.errorString());
    return {Outcome::Written, {}};
}

} // namespace

Result AtomicFileWriter::Write(const QString &path, QByteArrayView data, const AtomicWriteOptions &options)
{
    return Replace(path, options, [&](QSaveFile &file, QString &error) {
        return WriteAll(file, data.data(), data.size(), error);
    });
}

Result AtomicFileWriter::Copy(const QString &source, const QString &path, const AtomicWriteOptions &options)
{
    QFile input;
    QString error;
    switch (NativeFile::OpenRegularForReading(source, input, error)) {
    case NativeFile::OpenResult::Opened:
        break;
    case NativeFile::OpenResult::Missing:
        return Failure(path, QStringLiteral("The file to copy is missing"));
    case NativeFile::OpenResult::Directory:
    case NativeFile::OpenResult::NotRegular:
        return Failure(path, QStringLiteral("The file to copy is not a regular file"));
    case NativeFile::OpenResult::Failed:
        return Failure(path, error);
    }
    return Replace(path, options, [&](QSaveFile &file, QString &fillError) {
        char piece[64 * 1024];
        for (;;) {
            const qint64 read = input.read(piece, static_cast<qint64>(sizeof piece));
            if (read < 0) {
                fillError = input.errorString();
                return false;
            }
            if (read == 0)
                return true;
            if (!WriteAll(file, piece, read, fillError))
                return false;
        }
    });
}

} // namespace Corvanel::Platform
