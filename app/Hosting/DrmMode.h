// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace Corvanel::Weather::Hosting {

// The framebuffer mode: drawing straight onto a DRM card through Qt's eglfs platform with the
// KMS integration. It has to be chosen before the Qt application object exists.
class DrmMode
{
public:
    static inline const QString Argument = QStringLiteral("--drm");
    static inline const QString Card = QStringLiteral("/dev/dri/card1");

    // Whether "--drm" stands anywhere among the arguments (letter case significant).
    static bool IsRequested(const QStringList &arguments);
    static bool IsRequested(int argc, char **argv);

    // The KMS configuration that names the card.
    static QByteArray KmsConfig(const QString &card = Card);

    // Writes the KMS configuration into `folder` and selects eglfs/KMS at scale 1.0 through
    // Qt's environment, unless a platform was already chosen there (the environment wins).
    // Returns false when the configuration could not be written.
    static bool Configure(const QString &folder, const QString &card = Card);

    // The one-line reason why the card cannot be drawn on: it does not open for reading and
    // writing (the system's own reason given). None when it opens. Qt would abort the process
    // instead, with its reason only in its own message.
    static std::optional<QString> Unusable(const QString &card = Card);
};

} // namespace Corvanel::Weather::Hosting
