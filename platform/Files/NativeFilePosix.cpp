// SPDX-License-Identifier: MIT
#include "platform/Files/NativeFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvanel::Platform::NativeFile {

namespace {

// Looks at a file twice around its opening: stat on the path refuses what is not regular before
// open touches it, and fstat on the descriptor then judges what was really opened. Both looks
// share one classification, and a failed stat or open goes through one mapping from errno, so a
// file that vanishes between the two still counts as missing.
OpenResult NotThere(int error, QString &reason)
{
    if (error == ENOENT || error == ENOTDIR)
        return OpenResult::Missing;
    reason = qt_error_string(error);
    return OpenResult::Failed;
}

OpenResult KindOf(const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return OpenResult::Opened;
    return S_ISDIR(info.st_mode) ? OpenResult::Directory : OpenResult::NotRegular;
}

} // namespace

OpenResult OpenRegularForReading(const QString &path, QFile &file, QString &error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return NotThere(errno, error);
    if (const OpenResult kind = KindOf(info); kind != OpenResult::Opened)
        return kind;
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return NotThere(errno, error);
    // What was opened need not be what was looked at a moment before.
    if (::fstat(fd, &info) != 0) {
        // The reason is taken before close, which may change errno.
        error = qt_error_string(errno);
        ::close(fd);
        return OpenResult::Failed;
    }
    if (const OpenResult kind = KindOf(info); kind != OpenResult::Opened) {
        ::close(fd);
        return kind;
    }
    // AutoCloseHandle makes file the owner of fd once this succeeds; until then each way out
    // closes it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

// fsync covers only what has reached the descriptor, so the caller must flush Qt's own write
// buffer first. An interrupted call is repeated; other errors end it with the reason.
bool SyncToDisk(QFileDevice &file, QString &error)
{
    const int fd = file.handle();
    if (fd < 0) {
        error = QStringLiteral("The file is not open");
        return false;
    }
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            error = qt_error_string(errno);
            return false;
        }
    }
    return true;
}

} // namespace Corvanel::Platform::NativeFile
