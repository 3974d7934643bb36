// SPDX-License-Identifier: MIT
#include "app/Hosting/CrashFile.h"

#include "platform/Files/AtomicFileWriter.h"

#include <QDir>

#include <stdexcept>

namespace Corvanel::Weather::Hosting {

// Writes the text of a fatal exception to a file named after the local time passed in, with the
// folder created first and the write left to AtomicFileWriter.
QString CrashFile::FileName(const QDateTime &localTime)
{
    return QStringLiteral("crash-") + localTime.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".txt");
}

QByteArray CrashFile::Content(const QDateTime &localTime, const QString &exceptionText)
{
    const QString text = QStringLiteral("Fatal error at ") + localTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral("\n\n") + exceptionText;
    return text.toUtf8();
}

QString CrashFile::Write(const QString &logDirectory, const QDateTime &localTime, const QString &exceptionText)
{
    if (!QDir().mkpath(logDirectory))
        throw std::runtime_error("Could not create the folder " + logDirectory.toStdString());
    // The name is exact to the second: at 14:05:09 it ends in "-140509.txt", and another crash in
    // that second replaces the file.
    const QString path = QDir(logDirectory).filePath(FileName(localTime));
    const auto result = Corvanel::Platform::AtomicFileWriter::Write(path, Content(localTime, exceptionText));
    // The writer reports failure in its result; it becomes an exception here, which
    // AppLifecycle::WriteCrashFile catches.
    if (!result.IsWritten())
        throw std::runtime_error("Could not write " + path.toStdString() + ": " + result.Error.toStdString());
    return path;
}

} // namespace Corvanel::Weather::Hosting
