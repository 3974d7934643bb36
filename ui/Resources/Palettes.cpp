// SPDX-License-Identifier: MIT
#include "ui/Resources/Palettes.h"

#include "ui/Resources/ResourceValues.h"

#include <QColor>
#include <QImage>
#include <QImageReader>

namespace Corvanel::Ui {

namespace {

// Transcribed mechanically from the palette table: key, light, dark.
constexpr PaletteColor kColors[] = {
    {"ThemeTransparentColor", 0x00FFFFFF, 0x00FFFFFF},
    {"ThemeForegroundColor", 0xFF100423, 0xFFFFFFFF},
    {"ThemeLightForegroundColor", 0xFF1C354D, 0xFF8EDEFF},
    {"ThemeDescriptionForegroundColor", 0xFF100423, 0xFFA7B8EB},
    {"ThemeOverlayColor", 0xB3FFFFFF, 0x4D000000},
    {"ThemeDisabledColor", 0xFF697184, 0xFF697184},
    {"ThemeStripBackgroundColor", 0xFFFFFFFF, 0xCC040C2B},
    {"ThemeTabDisabledColor", 0x80100423, 0xFF697184},
    {"ThemeTabForegroundColor", 0xFF100423, 0xFFFFFFFF},
    {"ThemeTabLightForegroundColor", 0xFF0094E7, 0xFF8EDEFF},
    {"ThemeTabStripBackgroundColor", 0xFFFFFFFF, 0xCC040C2B},
    {"ThemeBasePanelBackground", 0x4DFFFFFF, 0x1A000E29},
    {"ThemeBasePanelBorderColor", 0xB3FFFFFF, 0xFF1C354D},
    {"ThemeBasePanelSeparatorColor", 0xB3FFFFFF, 0xFF1C354D},
    {"ThemeForecastWidgetIndicatorBackgroundColor", 0x0D000000, 0x66000000},
    {"ThemeProfileUserStatsBorderBackgroundColor", 0x80FFFFFF, 0xFF102D5D},
    {"ThemeProfileDetailsBorderBackgroundColor", 0xFFFFFFFF, 0xFF061234},
    {"ThemeProfileInfoIconsBackgroundColor", 0xFF4D5E91, 0xFFA7B8EB},
    {"ThemeAboutUsIconContainerBackgroundColor", 0xFF040C2B, 0xFF071234},
    {"ThemeComingSoonBadgeBackgroundColor", 0xE6A5EFC1, 0x990F592B},
    {"ThemeComingSoonBadgeForegroundColor", 0xFF0A6D17, 0xFF46C771},
    {"ThemeMainMenuCardBackgroundColor", 0x99FFFFFF, 0x80040C2B},
    {"ThemeNotificationBackgroundColor", 0xFF040C2B, 0xFF040C2B},
    {"ThemeNotificationBorderColor", 0xFF1C354D, 0xFF1C354D},
    {"ThemeNotificationDescriptionForegroundColor", 0xFFA7B8EB, 0xFFA7B8EB},
    {"ThemeNotificationTitleForegroundColor", 0xFFFFFFFF, 0xFFFFFFFF},
    {"ThemeModalDialogBackgroundColor", 0x80000000, 0x80000000},
    {"ThemeSunFillColor", 0xFFFFBF29, 0xFFFFBF29},
    {"ThemeMoonFillColor", 0xFF9AC3E6, 0xFFAFD8FF},
    {"ThemeSunMoonBackgroundColor", 0x33426C95, 0xFF426C95},
    {"ThemeUvIndexFillColor", 0xFF8729FF, 0xFF8729FF},
    {"ThemeLightIndexFillColor", 0xFF7DAAE5, 0xFF7DAAE5},
    {"ThemeWindChartOuterEllipseStrokeColor", 0xFF64A2FF, 0xFF64A2FF},
    {"ThemeWindChartInnerEllipseStrokeColor", 0xFFAFD8FF, 0xFF8EDEFF},
    {"ThemeHumidityChartOuterBorderStrokeColor", 0x33426C95, 0xFFA08EDC},
    {"ThemeHumidityChartInnerBorderStrokeColor", 0xFF63DFD7, 0xFF63DFD7},
    {"ThemeRadioButtonCheckedBackgroundColor", 0xFFFFFFFF, 0x338EDEFF},
    {"ThemeRadioButtonBackgroundColor", 0x80FFFFFF, 0x0D8EDEFF},
    {"ThemeRadioButtonOuterEllipseCheckedStroke", 0xFF00AFFA, 0xFF8EDEFF},
    {"ThemeRadioButtonOuterEllipseCheckedFill", 0x008EDEFF, 0x008EDEFF},
    {"ThemeRadioButtonCheckGlyphFill", 0xFF00AFFA, 0xFF8EDEFF},
    {"ThemeRadioButtonOuterEllipseStroke", 0xFF00AFFA, 0x66A2AECC},
    {"ThemeMenuFlyoutItemBackgroundColor", 0xFFE9E9E9, 0xFF162F45},
    {"ThemeMenuFlyoutPresenterBackgroundColor", 0xFFE9E9E9, 0xFF162F45},
    {"ThemeMenuFlyoutPresenterBorderBrushColor", 0xFFFFFFFF, 0xFF243B59},
    {"ThemeMenuFlyoutItemBackgroundPointerOverColor", 0xFFFFFFFF, 0xFF243B59},
    {"ThemeMenuFlyoutItemBackgroundPressedColor", 0xFFE9E9E9, 0xFF243B59},
    {"ThemeHomeBasePanelBorderColor", 0x80100423, 0xFF1C354D},
    {"ThemeHomeButtonForegroundColor", 0xFF100423, 0xFFFFFFFF},
    {"ThemeHomeLightForegroundColor", 0xFF0094E7, 0xFF8EDEFF},
    {"ThemeTodayDotsAnimationHiddenForegroundColor", 0x00100423, 0x00FFFFFF},
    {"ThemeTodayDotsAnimationForegroundColor", 0xFF100423, 0xFFFFFFFF},
    {"ThemeAvatarIconBackgroundColor", 0xFF3F75FF, 0xFF3F75FF},
    {"ThemeAvatarIconBorderColor", 0xB3FFFFFF, 0xFF061232},
    {"ThemeAqiGoodColor", 0xFF01E400, 0xFF01E400},
    {"ThemeAqiModerateColor", 0xFFFFFF00, 0xFFFFFF00},
    {"ThemeAqiUnhealthySensitiveColor", 0xFFFF7E00, 0xFFFF7E00},
    {"ThemeAqiUnhealthyColor", 0xFFFE0000, 0xFFFE0000},
    {"ThemeAqiVeryUnhealthyColor", 0xFF8F3F98, 0xFF8F3F98},
    {"ThemeAqiHazardousColor", 0xFF7E0123, 0xFF7E0123},
    {"ThemePollenNoneColor", 0xFFDADADA, 0xFFDADADA},
    {"ThemePollenVeryLowColor", 0xFF049D3C, 0xFF049D3C},
    {"ThemePollenLowColor", 0xFFFFFF00, 0xFFFFFF00},
    {"ThemePollenModerateColor", 0xFFFF7E00, 0xFFFF7E00},
    {"ThemePollenHighColor", 0xFFFE0000, 0xFFFE0000},
    {"ThemePollenVeryHighColor", 0xFF7E0123, 0xFF7E0123},
    {"ThemePressureLowColor", 0xFFFE0000, 0xFFFE0000},
    {"ThemePressureMidColor", 0xFF049D3C, 0xFF049D3C},
    {"ThemePressureHighColor", 0xFFFF7E00, 0xFFFF7E00},
    {"ThemeUvLowColor", 0xFF049D3C, 0xFF049D3C},
    {"ThemeUvModerateColor", 0xFFFFFF00, 0xFFFFFF00},
    {"ThemeUvHighColor", 0xFFFF7E00, 0xFFFF7E00},
    {"ThemeUvVeryHighColor", 0xFFFE0000, 0xFFFE0000},
    {"ThemeUvExtremeColor", 0xFF8F3F98, 0xFF8F3F98},
};

} // namespace

// Gives a read-only view of the table that FillPalette copies from, with both variants side by
// side in each row.
std::span<const PaletteColor> PaletteColors()
{
    // The span points into a constant array that lives as long as the program, so callers may keep
    // it without copying the rows.
    return kColors;
}

// Expects a dictionary that holds none of the palette keys: a second call on the same one throws
// ResourceError at the first colour, because Add refuses duplicates. The colours are stored at
// once, while the picture is left to a recipe that runs on its first lookup.
void FillPalette(ResourceDictionary &palette, ThemeVariant variant, const QString &imageRoot)
{
    // One more than the colours, for the background picture: 74 + 1 = 75 entries.
    palette.Reserve(std::size(kColors) + 1);
    // Anything but Light takes the dark column and the dark picture, so Default would be filled as
    // Dark.
    const bool light = variant == ThemeVariant::Light;
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
    // ThemeOverlayColor is 0xB3FFFFFF in the light column, white with alpha 179, and 0x4D000000 in
    // the dark one, black with alpha 77. Without the alpha both would be opaque, and
    // ThemeTransparentColor would turn into solid white.
    for (const auto &color : kColors)
        palette.Add(QString::fromLatin1(color.Key), QColor::fromRgba(light ? color.Light : color.Dark));
    // The file name brings its own slash, so imageRoot must come without one at its end:
    // ":/Resources" gives ":/Resources/bg_dark.png" for Dark.
    const QString path = imageRoot + (light ? QStringLiteral("/bg_light.png") : QStringLiteral("/bg_dark.png"));
    // Both palettes use this same key, and the variant of the lookup decides whose recipe runs. A
    // picture is therefore decoded only once its own variant is asked for it. The path is captured
    // by value because the recipe outlives this call.
    palette.AddDeferred(QStringLiteral("ThemeBackgroundImage"), [path] {
        // Decoded by the reader its name calls for: left to guess, Qt loads every image plugin
        // to ask whether it reads "png" before it takes its own decoder.
        QImageReader reader(path, "png");
        // Without this the reader may still test the content against other formats, even though
        // "png" was named.
        reader.setAutoDetectImageFormat(false);
        // A missing or unreadable file gives a null image here, not an exception, so the failure
        // has to be tested for.
        QImage image = reader.read();
        // The exception leaves through TryGetValue before the recipe is dropped, so the entry
        // stays deferred and the next lookup tries the file again.
        if (image.isNull())
            throw ResourceError("Specified cast is not valid. (no bitmap at " + path.toStdString() + ")");
        // Held in the form the scene graph draws: every image element and texture shares these
        // pixels instead of converting a copy of its own.
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        // The variant holds exactly a BitmapPtr, the type readers must ask for. Copies of the
        // variant copy the pointer, not the image, and the const keeps one user from changing the
        // pixels of the others.
        return QVariant::fromValue(BitmapPtr(std::make_shared<const QImage>(std::move(image))));
    });
}

} // namespace Corvanel::Ui
