// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>

namespace Corvanel::Weather::Views {

// How the main window opens: decided once, when it is built, from the desktop-mode preference.
// Off means kiosk: no decorations, maximised, and moved by a left press on whatever does not
// take the press itself.
struct MainWindowSettings
{
    bool Frameless = false;
    bool Maximized = false;
    bool MoveOnLeftPress = false;
    QSize Size;          // device-independent pixels
    QSize MinimumSize;   // device-independent pixels
    QString Title;
    QString IconFile;    // a resource path

    static MainWindowSettings For(bool isDesktopMode);
};

} // namespace Corvanel::Weather::Views
