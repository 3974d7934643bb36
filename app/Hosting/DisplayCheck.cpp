// SPDX-License-Identifier: MIT
#include "app/Hosting/DisplayCheck.h"

#include <QtGlobal>

namespace Corvanel::Weather::Hosting {

// Decides from environment variables and arguments whether Qt has a display to open, and words the
// message when it has none. The argc/argv form of Missing collects both from the process and
// passes them to the other form, which holds the rule. Only a Linux build can report a missing
// display.
DisplayCheck::Environment DisplayCheck::Environment::OfProcess()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("QT_QPA_PLATFORM")};
}

std::optional<QString> DisplayCheck::Missing(const QStringList &arguments, const Environment &environment)
{
#if defined(Q_OS_LINUX)
    // A variable that is set but empty counts as unset; one non-empty value is enough.
    if (!environment.Display.isEmpty() || !environment.WaylandDisplay.isEmpty() || !environment.QtPlatform.isEmpty()
        || NamesPlatform(arguments))
        return std::nullopt;
    return QStringLiteral("No display to open: DISPLAY and WAYLAND_DISPLAY are not set. Start the program on a "
                          "desktop, with --drm on a framebuffer device, or with -platform offscreen.");
#else
    (void)arguments;
    (void)environment;
    return std::nullopt;
#endif
}

std::optional<QString> DisplayCheck::Missing(int argc, char **argv)
{
    return Missing(Arguments(argc, argv), Environment::OfProcess());
}

bool DisplayCheck::NamesPlatform(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // The "=" belongs to the prefix, so that "-platformtheme=..." is not taken for a choice of
        // platform.
        if (argument == u"-platform" || argument == u"--platform" || argument.startsWith(u"-platform=")
            || argument.startsWith(u"--platform="))
            return true;
    }
    return false;
}

QStringList DisplayCheck::Arguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr)
            arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace Corvanel::Weather::Hosting
