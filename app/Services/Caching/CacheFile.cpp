// SPDX-License-Identifier: MIT
#include "app/Services/Caching/CacheFile.h"

#include "app/Logging/LogEvents.h"

#include "platform/Logging/EventId.h"
#include "platform/Logging/LogException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace Corvanel::Weather::Services::Caching::CacheFile {

namespace {

// The file name only: the full path of the program's folder stays out of the log.
std::runtime_error FileError(const char *what, const QString &path, const QString &reason)
{
    return std::runtime_error(std::string(what) + " \"" + QFileInfo(path).fileName().toStdString()
                              + "\": " + reason.toStdString());
}

} // namespace

std::optional<QByteArray> Read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("Cannot open cache file", path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError("Cannot read cache file", path, file.errorString());
    return bytes;
}

void Write(const QString &path, const std::string &text)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError("Cannot create the folder of cache file", path, QStringLiteral("mkpath failed"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError("Cannot create cache file", path, file.errorString());
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size)
        throw FileError("Cannot write cache file", path, file.errorString());
    if (!file.commit())
        throw FileError("Cannot replace cache file", path, file.errorString());
}

void LogLoadFailure(Platform::ILogger &logger, const std::exception_ptr &error)
{
    logger.Log(Platform::LogLevel::Error, Platform::EventId{Logging::LogEvents::Data::CacheLoadFail, QStringLiteral("CacheLoadFail")},
               QStringLiteral("Failed to load cache"), {}, Platform::LogException::From(error));
}

void LogSaveFailure(Platform::ILogger &logger, const std::exception_ptr &error)
{
    logger.Log(Platform::LogLevel::Error, Platform::EventId{Logging::LogEvents::Data::CacheSaveFail, QStringLiteral("CacheSaveFail")},
               QStringLiteral("Failed to save cache"), {}, Platform::LogException::From(error));
}

} // namespace Corvanel::Weather::Services::Caching::CacheFile
