// SPDX-License-Identifier: MIT
#include "app/Hosting/DrmMode.h"

#include "platform/Files/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace Corvanel::Weather::Hosting {

bool DrmMode::IsRequested(const QStringList &arguments)
{
    return arguments.contains(Argument, Qt::CaseSensitive);
}

bool DrmMode::IsRequested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], "--drm") == 0)
            return true;
    }
    return false;
}

QByteArray DrmMode::KmsConfig()
{
    QJsonObject config;
    config.insert(QStringLiteral("device"), Card);
    config.insert(QStringLiteral("hwcursor"), false);
    return QJsonDocument(config).toJson(QJsonDocument::Compact);
}

bool DrmMode::Configure(const QString &folder)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(QStringLiteral("tavelo-forecast-kms.json"));
    if (!Corvanel::Platform::AtomicFileWriter::Write(path, KmsConfig()).IsWritten())
        return false;
    qputenv("QT_QPA_PLATFORM", "eglfs");
    qputenv("QT_QPA_EGLFS_INTEGRATION", "eglfs_kms");
    // Qt takes a file path here, not the JSON itself.
    qputenv("QT_QPA_EGLFS_KMS_CONFIG", QFile::encodeName(path));
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    return true;
}

} // namespace Corvanel::Weather::Hosting
