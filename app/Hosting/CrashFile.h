// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Corvanel::Weather::Hosting {

// The file written when an unhandled exception ends the process.
class CrashFile
{
public:
    // "crash-yyyyMMdd-HHmmss.txt" for the local time.
    static QString FileName(const QDateTime &localTime);
    // "Fatal error at yyyy-MM-dd HH:mm:ss", two line feeds, then the exception's text; UTF-8.
    static QByteArray Content(const QDateTime &localTime, const QString &exceptionText);
    // Creates the folder when missing and writes (replacing) the file; returns its path.
    // Throws std::runtime_error on failure.
    static QString Write(const QString &logDirectory, const QDateTime &localTime, const QString &exceptionText);
};

} // namespace Corvanel::Weather::Hosting
