// SPDX-License-Identifier: MIT
#include "app/Hosting/DrmMode.h"

#include "platform/Files/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Hosting {

// Prepares Qt to draw on a DRM card without a desktop. IsRequested looks for the option, Unusable
// tries the card, and Configure writes a JSON file and points Qt to it through environment
// variables.
bool DrmMode::IsRequested(const QStringList &arguments)
{
    return arguments.contains(Argument, Qt::CaseSensitive);
}

bool DrmMode::IsRequested(int argc, char **argv)
{
    // Compares with its own literal rather than Argument, so the two must be changed together.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], "--drm") == 0)
            return true;
    }
    return false;
}

// For the default card this gives {"device":"/dev/dri/card1","hwcursor":false}.
QByteArray DrmMode::KmsConfig(const QString &card)
{
    QJsonObject config;
    config.insert(QStringLiteral("device"), card);
    config.insert(QStringLiteral("hwcursor"), false);
    return QJsonDocument(config).toJson(QJsonDocument::Compact);
}

bool DrmMode::Configure(const QString &folder, const QString &card)
{
    // True here means that nothing had to be done: no file is written and no variable set.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(QStringLiteral("tavelo-forecast-kms.json"));
    // Written before the variables are set, so a failure leaves Qt's environment as it was.
    if (!Corvanel::Platform::AtomicFileWriter::Write(path, KmsConfig(card)).IsWritten())
        return false;
    qputenv("QT_QPA_PLATFORM", "eglfs");
    qputenv("QT_QPA_EGLFS_INTEGRATION", "eglfs_kms");
    // Qt takes a file path here, not the JSON itself.
    qputenv("QT_QPA_EGLFS_KMS_CONFIG", QFile::encodeName(path));
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    return true;
}

std::optional<QString> DrmMode::Unusable(const QString &card)
{
#ifdef Q_OS_UNIX
    // Opened only as a test and closed at once. O_NOCTTY keeps a terminal device from becoming the
    // controlling terminal.
    const int fd = ::open(QFile::encodeName(card).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // Copied at once, as later calls may overwrite errno.
    const int error = errno;
    return QStringLiteral("Cannot open the DRM device %1 for reading and writing: %2.")
        .arg(card, QString::fromLocal8Bit(std::strerror(error)));
#else
    return QStringLiteral("Cannot open the DRM device %1: this system has no DRM devices.").arg(card);
#endif
}

} // namespace Corvanel::Weather::Hosting
