// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceHost.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Corvanel::Ui {

struct ApplicationResourceOptions
{
    // Folder of the built-in background pictures (bg_light.png, bg_dark.png).
    QString ImageRoot = QStringLiteral(":/Resources");
    // The built-in font files; the families pick theirs by the stem rule.
    QStringList FontFiles;
};

// The application's resources as it sets them up at start: the light and dark palettes as
// theme dictionaries, then the fonts and the shared resources as merged dictionaries, and
// the Dark variant requested.
std::unique_ptr<ResourceHost> BuildApplicationResources(const ApplicationResourceOptions &options);

} // namespace Corvanel::Ui
