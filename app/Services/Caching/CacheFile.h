// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace Corvanel::Weather::Services::Caching::CacheFile {

// A cache file is a day's data for one place; anything larger is not one.
inline constexpr qint64 MaxBytes = 16 * 1024 * 1024;

// The whole file, or nothing when no file (or a folder) is there. Throws std::runtime_error
// when something else is there (a FIFO or a device, which is never waited on), when it is
// larger than MaxBytes or when it cannot be read.
std::optional<QByteArray> Read(const QString &path);

// Creates the folder (with its parents) when missing and replaces the file atomically: the
// text goes to a temporary file in the same folder, is checked and synced, and is then renamed
// over the old one, so a failed write (a full disk, say) leaves the previous file as it was.
// Throws std::runtime_error on failure.
void Write(const QString &path, const std::string &text);

// The two failures, logged with the owner's logger and category.
void LogLoadFailure(Platform::ILogger &logger, const std::exception_ptr &error);
void LogSaveFailure(Platform::ILogger &logger, const std::exception_ptr &error);

} // namespace Corvanel::Weather::Services::Caching::CacheFile
