// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Corvanel::Weather::Hosting {

// Whether the program has anywhere to draw before Qt is asked to open a display: without one Qt
// aborts the process with the reason only in its own message.
class DisplayCheck
{
public:
    struct Environment
    {
        QString Display;        // DISPLAY
        QString WaylandDisplay; // WAYLAND_DISPLAY
        QString QtPlatform;     // QT_QPA_PLATFORM (--drm sets it)

        static Environment OfProcess();
    };

    // The one-line reason when there is no display to draw on: on Linux neither DISPLAY nor
    // WAYLAND_DISPLAY is set and no platform was chosen (-platform, QT_QPA_PLATFORM or --drm).
    // None elsewhere, and where there is one.
    static std::optional<QString> Missing(const QStringList &arguments, const Environment &environment);
    static std::optional<QString> Missing(int argc, char **argv);

    // Whether the arguments choose Qt's platform (-platform, --platform, either with "=").
    static bool NamesPlatform(const QStringList &arguments);
    // The arguments after the program's name.
    static QStringList Arguments(int argc, char **argv);
};

} // namespace Corvanel::Weather::Hosting
