// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace Corvanel::Platform {

struct AtomicWriteOptions
{
    // Readable by its owner only (0600 on Linux), set before anything is written.
    bool OwnerOnly = false;
    // Runs after the text is on the device and before the rename (a seam for tests).
    std::function<void()> BeforeReplace;
};

// Replaces a file as a whole: the text goes to a temporary file in the same folder, every write
// is checked, the file is synced to the device, and only then is it renamed over the old one.
// On any failure the temporary file is removed and the old file stays as it was: a full disk or
// a crash leaves the old or the new file, never a part of one.
//
// A link to a regular file has its target replaced. Anything else that is not a regular file
// is replaced only where it stands at the path itself (a FIFO, say); through a link it is
// refused, so nothing outside the file's own folder that is not a file is ever replaced.
class AtomicFileWriter
{
public:
    enum class Outcome { Written, Failed, AccessDenied };

    struct Result
    {
        Outcome State = Outcome::Failed;
        QString Error; // why, on failure, in the system's words; the folder's path is left out

        bool IsWritten() const { return State == Outcome::Written; }
    };

    AtomicFileWriter() = delete;

    static Result Write(const QString &path, QByteArrayView data, const AtomicWriteOptions &options = {});
    // The bytes of the regular file source, read in pieces, so a large file costs no more memory
    // than a small one.
    static Result Copy(const QString &source, const QString &path, const AtomicWriteOptions &options = {});
};

} // namespace Corvanel::Platform
