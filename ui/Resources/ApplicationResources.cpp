// SPDX-License-Identifier: MIT
#include "ui/Resources/ApplicationResources.h"

#include "ui/Resources/FontFamilies.h"
#include "ui/Resources/Palettes.h"
#include "ui/Resources/SharedResources.h"

namespace Corvanel::Ui {

namespace {

// Builds the resource tree that lookups walk. Each variant gets a holder whose one merged
// dictionary is its palette, so a palette colour is found through the theme step and then the
// merged step. Fonts are merged before the shared resources, and since the last merged dictionary
// is asked first, a shared entry would win over a font of the same key.
std::shared_ptr<ResourceDictionary> ThemeDictionary(ThemeVariant variant, const QString &imageRoot)
{
    auto palette = std::make_shared<ResourceDictionary>();
    FillPalette(*palette, variant, imageRoot);
    auto holder = std::make_shared<ResourceDictionary>();
    holder->AddMergedDictionary(std::move(palette));
    return holder;
}

} // namespace

std::unique_ptr<ResourceHost> BuildApplicationResources(const ApplicationResourceOptions &options)
{
    auto host = std::make_unique<ResourceHost>();
    ResourceDictionary &resources = host->Resources();
    resources.SetThemeDictionary(ThemeVariant::Light, ThemeDictionary(ThemeVariant::Light, options.ImageRoot));
    resources.SetThemeDictionary(ThemeVariant::Dark, ThemeDictionary(ThemeVariant::Dark, options.ImageRoot));

    auto fonts = std::make_shared<ResourceDictionary>();
    FillFonts(*fonts, options.FontFiles);
    resources.AddMergedDictionary(std::move(fonts));

    auto shared = std::make_shared<ResourceDictionary>();
    FillSharedResources(*shared, *host);
    resources.AddMergedDictionary(std::move(shared));

    // The host starts at Default, for which no theme dictionary is set here, so palette keys
    // resolve to nothing until this call.
    host->SetRequestedThemeVariant(ThemeVariant::Dark);
    return host;
}

} // namespace Corvanel::Ui
