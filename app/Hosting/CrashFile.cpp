// SPDX-License-Identifier: MIT
#include "app/Hosting/CrashFile.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace Corvanel::Weather::Hosting {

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
    const QString path = QDir(logDirectory).filePath(FileName(localTime));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Could not open " + path.toStdString() + ": " + file.errorString().toStdString());
    const QByteArray content = Content(localTime, exceptionText);
    if (file.write(content) != content.size() || !file.commit())
        throw std::runtime_error("Could not write " + path.toStdString() + ": " + file.errorString().toStdString());
    return path;
}

} // namespace Corvanel::Weather::Hosting
