// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace Corvanel::Weather::Services {

// Replaces a file as a whole: the text goes to a temporary file in the same folder, is flushed
// to disk and then renamed over the file, so a crash leaves either the old or the new file,
// never a part of one. On Linux the file is readable by its owner only (0600).
class AtomicFileWriter
{
public:
    enum class Result { Written, Failed, AccessDenied };

    AtomicFileWriter() = delete;

    // beforeReplace runs after the text is on disk and before the rename (a seam for tests).
    static Result Write(const QString& path, const QByteArray& data,
                        const std::function<void()>& beforeReplace = {});
};

} // namespace Corvanel::Weather::Services
