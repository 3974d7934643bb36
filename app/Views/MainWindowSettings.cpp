// SPDX-License-Identifier: MIT
#include "app/Views/MainWindowSettings.h"

#include "app/Hosting/Constants.h"

namespace Corvanel::Weather::Views {

using Assets::Constants;

// Derives the three kiosk flags from one negated preference, so they switch together, while the
// sizes, title and icon are the same in both modes.
MainWindowSettings MainWindowSettings::For(bool isDesktopMode)
{
    MainWindowSettings settings;
    settings.Frameless = !isDesktopMode;
    settings.Maximized = !isDesktopMode;
    settings.MoveOnLeftPress = !isDesktopMode;
    settings.Size = {Constants::ReferenceWidth, Constants::ReferenceHeight};
    settings.MinimumSize = {Constants::ReferenceMinWidth, Constants::ReferenceMinHeight};
    settings.Title = Constants::AppTitle;
    // The leading colon is the resource form for file paths; a URL would start with qrc: instead.
    settings.IconFile = QStringLiteral(":/Assets/astronomy-weather-logo.ico");
    return settings;
}

} // namespace Corvanel::Weather::Views
