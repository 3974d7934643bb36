// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceDictionary.h"

#include <QRgb>
#include <QString>

#include <span>

namespace Corvanel::Ui {

struct PaletteColor
{
    const char *Key;
    QRgb Light; // #AARRGGBB
    QRgb Dark;
};

// The 74 colours shared by both palettes, in dictionary order.
std::span<const PaletteColor> PaletteColors();

// Fills the light or dark palette: the colours in order, then the deferred
// ThemeBackgroundImage decoded from imageRoot + "/bg_light.png" or "/bg_dark.png".
void FillPalette(ResourceDictionary &palette, ThemeVariant variant, const QString &imageRoot);

} // namespace Corvanel::Ui
