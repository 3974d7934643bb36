// SPDX-License-Identifier: MIT
#include "app/Services/Caching/CacheFile.h"

#include "app/Logging/LogEvents.h"

#include "platform/Files/AtomicFileWriter.h"
#include "platform/Files/BoundedFileReader.h"
#include "platform/Logging/EventId.h"
#include "platform/Logging/LogException.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace Corvanel::Weather::Services::Caching::CacheFile {

namespace {

// The file name only: the full path of the program's folder stays out of the log.
std::runtime_error FileError(const char *what, const QString &path, const QString &reason)
{
    // QFileInfo only takes the path apart here, so the name comes out even when no such file
    // exists: "/a/b/sun.json" gives "sun.json".
    return std::runtime_error(std::string(what) + " \"" + QFileInfo(path).fileName().toStdString()
                              + "\": " + reason.toStdString());
}

} // namespace

std::optional<QByteArray> Read(const QString &path)
{
    Platform::BoundedFileContent content = Platform::ReadBoundedFile(path, MaxBytes);
    using Outcome = Platform::BoundedFileContent::Outcome;
    // No file yet is an ordinary cache miss, so it must not reach the throw below.
    if (content.State == Outcome::Missing || content.State == Outcome::Directory)
        return std::nullopt;
    if (!content.IsRead())
        throw FileError("Cannot read cache file", path, content.Error);
    return std::move(content.Bytes);
}

void Write(const QString &path, const std::string &text)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so later saves pass. It has to come
    // before the write, whose temporary file goes into this folder.
    if (!QDir().mkpath(folder))
        throw FileError("Cannot create the folder of cache file", path, QStringLiteral("mkpath failed"));
    // The view borrows text, which outlives the call, and carries its length, so nothing depends
    // on a terminating zero.
    const auto result = Platform::AtomicFileWriter::Write(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!result.IsWritten())
        throw FileError("Cannot write cache file", path, result.Error);
}

// The message is fixed text; the cause travels only in the exception, so callers should pass the
// one they caught.
void LogLoadFailure(Platform::ILogger &logger, const std::exception_ptr &error)
{
    logger.Log(Platform::LogLevel::Error, Platform::EventId{Logging::LogEvents::Data::CacheLoadFail, QStringLiteral("CacheLoadFail")},
               QStringLiteral("Failed to load cache"), {}, Platform::LogException::From(error));
}

// Same form as the load failure but with its own event id, which keeps the two apart in the log.
void LogSaveFailure(Platform::ILogger &logger, const std::exception_ptr &error)
{
    logger.Log(Platform::LogLevel::Error, Platform::EventId{Logging::LogEvents::Data::CacheSaveFail, QStringLiteral("CacheSaveFail")},
               QStringLiteral("Failed to save cache"), {}, Platform::LogException::From(error));
}

} // namespace Corvanel::Weather::Services::Caching::CacheFile
