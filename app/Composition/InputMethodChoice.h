// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Services {

// Qt reads the input method once, when the application object is made, so the on-screen
// keyboard's input method is chosen before that, from the arguments and the preferences file.
// The program, its end-to-end driver and its start-up probe all start through here.
class InputMethodChoice
{
public:
    InputMethodChoice() = delete;

    // Whether the run will use the on-screen keyboard: on the framebuffer device (--drm), or when
    // the preferences ask for the kiosk window (is_desktop_mode false) or name a Raspberry Pi
    // (is_raspberry_pi true). `preferences` is the file's text, none when there is no file; a file
    // the preferences reader refuses counts as the defaults, a desktop window, as it does for the
    // store (which reports the file itself once it loads).
    static bool UsesOnScreenKeyboard(bool drm, const std::optional<QByteArray> &preferences);

    // Selects the on-screen keyboard as the input method when the run will use it; an input
    // method the environment names (QT_IM_MODULE) wins. Reads the preferences file and writes
    // nothing. Call before the QGuiApplication is made. Windows' keyboard is a program of its
    // own, so there nothing is chosen.
    static void Select(int argc, char **argv);
    static void Select(int argc, char **argv, const QString &preferencesFile);
};

} // namespace Corvanel::Weather::Services
