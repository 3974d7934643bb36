// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace Corvanel::Weather::Services::Caching::CacheFile {

// The whole file, or nothing when no file is there. Throws std::runtime_error when it exists
// but cannot be read.
std::optional<QByteArray> Read(const QString &path);

// Creates the folder (with its parents) when missing and replaces the file atomically: the
// text goes to a temporary file in the same folder, which is then renamed over the old one, so
// a failed write leaves the previous file as it was. Throws std::runtime_error on failure.
void Write(const QString &path, const std::string &text);

// The two failures, logged with the owner's logger and category.
void LogLoadFailure(Platform::ILogger &logger, const std::exception_ptr &error);
void LogSaveFailure(Platform::ILogger &logger, const std::exception_ptr &error);

} // namespace Corvanel::Weather::Services::Caching::CacheFile
