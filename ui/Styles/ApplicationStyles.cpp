// SPDX-License-Identifier: MIT
#include "ui/Styles/ApplicationStyles.h"

#include "ui/Panels/Alignment.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Resources/Thickness.h"

namespace Corvanel::Ui {

namespace {

// Builds the style sheet as plain data: each entry pairs alternative selectors with the setters
// they apply, and small helpers pack the setter values into variants. Theme colours go in as keys
// that are looked up when a style is applied, so they follow the variant, while the two font
// families are looked up beforehand and stored as names. The list is filled from top to bottom,
// and its order is part of the result.
StyleSelector Sel(const char *type, const char *cls = nullptr, const char *pseudo = nullptr, const char *part = nullptr)
{
    StyleSelector s;
    s.Type = QString::fromLatin1(type);
    // Omitted arguments leave their lists empty, which IsTriggered depends on: Sel("TextBlock")
    // gives false, while Sel("TextBlock", "bold") gives true and so outranks it.
    if (cls)
        s.Classes = {QString::fromLatin1(cls)};
    if (pseudo)
        s.PseudoClasses = {QString::fromLatin1(pseudo)};
    if (part)
        s.TemplatePart = QString::fromLatin1(part);
    return s;
}

// Only the key is stored, so a misspelt key does not fail here; the empty Fallback is left for the
// resolver to fill.
QVariant Res(const char *key) { return QVariant::fromValue(DynamicResourceRef{QString::fromLatin1(key), {}}); }
QVariant Align(Alignment a) { return int(a); }
QVariant Size(double l, double t, double r, double b) { return QVariant::fromValue(Thickness{l, t, r, b}); }
QVariant Dashes(double on, double off) { return QVariantList{on, off}; }

} // namespace

StyleSheet BuildApplicationStyles(ResourceHost &resources)
{
    // A missing key and a resource that is not a font family both end as a null family and raise
    // the same error. Only the name is kept, so replacing the resource later does not reach the
    // styles.
    auto font = [&resources](const char *key) -> QVariant {
        const auto found = resources.FindResource(QString::fromLatin1(key));
        const auto family = found ? found->value<FontFamilyPtr>() : nullptr;
        if (!family)
            throw ResourceError(std::string("Static resource '") + key + "' not found.");
        return family->FamilyName;
    };
    const QVariant inria = font("Inria");
    const QVariant openSans = font("OpenSans");
    using S = StyleSetter;

    StyleSheet sheet;
    sheet.reserve(48);
    // Size 5 gives class "dp5" with FontSize 5.0. These entries come before the plain TextBlock
    // style, yet win over its size of 8 because a class outranks a bare type.
    for (int size : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 28, 32, 36}) {
        const QByteArray cls = "dp" + QByteArray::number(size);
        sheet.append({{Sel("TextBlock", cls.constData())}, {S{"FontSize", double(size)}}});
    }
    // 19: the default look of every text block.
    sheet.append({{Sel("TextBlock")},
                  {S{"FontSize", 8.0}, S{"Foreground", Res("ThemeForegroundColor")},
                   S{"VerticalAlignment", Align(Alignment::Center)}, S{"FontFamily", inria}, S{"FontWeight", 400},
                   S{"Effect", QVariant::fromValue(DropShadowEffect{4, QColor::fromRgba(0xFF000000), 0, 0, 0.8})}}});
    sheet.append({{Sel("TextBlock", "lightColor")}, {S{"Foreground", Res("ThemeLightForegroundColor")}}});
    sheet.append({{Sel("TextBlock", "openSans")}, {S{"FontFamily", openSans}, S{"FontWeight", 400}}});
    // The weight classes set the family as well, so bold together with openSans puts two families
    // and two weights in competition instead of giving a bold openSans.
    sheet.append({{Sel("TextBlock", "bold")}, {S{"FontFamily", inria}, S{"FontWeight", 700}}});
    sheet.append({{Sel("TextBlock", "semibold")}, {S{"FontFamily", inria}, S{"FontWeight", 600}}});
    sheet.append({{Sel("TextBlock", "largeBold")}, {S{"FontSize", 30.0}, S{"FontFamily", inria}, S{"FontWeight", 700}}});
    sheet.append({{Sel("TextBlock", "light")}, {S{"FontFamily", inria}, S{"FontWeight", 300}}});
    sheet.append({{Sel("Rectangle", "separator")},
                  {S{"Fill", Res("ThemeBasePanelSeparatorColor")}, S{"Height", 2.0},
                   S{"HorizontalAlignment", Align(Alignment::Stretch)}}});
    sheet.append({{Sel("Rectangle", "dashedSeparator")},
                  {S{"Stroke", Res("ThemeForegroundColor")}, S{"StrokeThickness", 2.0}, S{"StrokeDashArray", Dashes(1, 3)},
                   S{"UseLayoutRounding", true}, S{"VerticalAlignment", Align(Alignment::Stretch)}, S{"Opacity", 0.2}}});
    sheet.append({{Sel("Rectangle", "dashedSeparatorHorizontal")},
                  {S{"Stroke", Res("ThemeForegroundColor")}, S{"StrokeThickness", 2.0}, S{"StrokeDashArray", Dashes(2, 1)},
                   S{"UseLayoutRounding", true}, S{"HorizontalAlignment", Align(Alignment::Stretch)}, S{"Opacity", 0.2}}});
    // Changes the dash pattern alone, so the stroke's colour and thickness have to come from
    // another class or from the element itself.
    sheet.append({{Sel("Rectangle", "largeDashedSeparator")}, {S{"StrokeDashArray", Dashes(2, 3)}}});
    sheet.append({{Sel("TextBlock", "smallTitle")},
                  {S{"FontSize", 6.0}, S{"Foreground", Res("ThemeLightForegroundColor")}, S{"FontFamily", inria},
                   S{"FontWeight", 700}}});
    sheet.append({{Sel("TextBlock", "smallData")},
                  {S{"Foreground", Res("ThemeForegroundColor")}, S{"FontSize", 12.0}, S{"FontFamily", inria},
                   S{"FontWeight", 700}, S{"HorizontalAlignment", Align(Alignment::Start)}}});
    // Only the bottom is padded, by 4, so when the block is centred together with its padding the
    // text itself sits 2 above the middle.
    sheet.append({{Sel("TextBlock", "bigData")},
                  {S{"Foreground", Res("ThemeForegroundColor")}, S{"FontSize", 40.0}, S{"FontFamily", inria},
                   S{"FontWeight", 400}, S{"HorizontalAlignment", Align(Alignment::Center)},
                   S{"VerticalAlignment", Align(Alignment::Center)}, S{"Padding", Size(0, 0, 0, 4)}}});
    sheet.append({{Sel("Ellipse", "indicator")}, {S{"Height", 4.0}, S{"Width", 4.0}}});
    sheet.append({{Sel("Ellipse", "sun")}, {S{"Fill", Res("ThemeSunFillColor")}}});
    sheet.append({{Sel("Ellipse", "moon")}, {S{"Fill", Res("ThemeMoonFillColor")}}});
    sheet.append({{Sel("Rectangle", "radiation")}, {S{"Fill", Res("ThemeSunFillColor")}}});
    sheet.append({{Sel("Rectangle", "lightIndex")}, {S{"Fill", Res("ThemeMoonFillColor")}}});
    sheet.append({{Sel("Rectangle", "uvIndex")}, {S{"Fill", Res("ThemeUvIndexFillColor")}}});
    // Gives size and corners but no fill, which classes such as uvIndex supply. A radius of 2
    // against half the height, 2.25, makes the ends almost round.
    sheet.append({{Sel("Rectangle", "pil")}, {S{"Width", 16.0}, S{"Height", 4.5}, S{"RadiusX", 2.0}, S{"RadiusY", 2.0}}});
    sheet.append({{Sel("TextBlock", "menuCardDescription")},
                  {S{"Foreground", Res("MenuCardThemeDescriptionForegroundColor")}, S{"FontSize", 10.0}}});
    const QVariant transparent = QColor::fromRgba(0x00FFFFFF);
    // The resting, pointerover and pressed alternatives share the same setters, so the presenter
    // inside the button's template stays transparent in all three.
    sheet.append({{Sel("Button", "mainMenuCardButton", nullptr, "ContentPresenter"),
                   Sel("Button", "mainMenuCardButton", "pointerover", "ContentPresenter"),
                   Sel("Button", "mainMenuCardButton", "pressed", "ContentPresenter")},
                  {S{"Background", transparent}, S{"BorderBrush", transparent}}});
    sheet.append({{Sel("Border", "iconBg")},
                  {S{"Width", 30.0}, S{"Height", 30.0}, S{"CornerRadius", 15.0},
                   S{"HorizontalAlignment", Align(Alignment::Center)},
                   S{"Background", Res("ThemeProfileUserStatsBorderBackgroundColor")}}});
    sheet.append({{Sel("Border", "transparentPanel")},
                  {S{"BorderBrush", Res("BasePanelBorderBrush")}, S{"Background", Res("ThemeBasePanelBackground")},
                   S{"BorderThickness", Size(2, 2, 2, 2)}, S{"VerticalAlignment", Align(Alignment::Stretch)},
                   S{"CornerRadius", 12.0}, S{"BoxShadow", QStringLiteral("0 2 16 0 #26000000")}}});
    // The transition stands on the class alone, so it is set with and without the pointer. In the
    // pointerover style below it would be withdrawn together with the scale, just when the card
    // has to shrink back.
    sheet.append({{Sel("Border", "menuCardContainer")},
                  {S{"Transitions", QStringLiteral("RenderTransform 0.1 CircularEaseInOut")}}});
    sheet.append({{Sel("Border", "menuCardContainer", "pointerover")}, {S{"RenderTransform", QStringLiteral("scale(1.02)")}}});
    sheet.append({{Sel("TextBlock", "CategoryTitle")}, {S{"Foreground", Res("ThemeForegroundColor")}, S{"FontSize", 16.0}}});
    sheet.append({{Sel("StackPanel", "RadioGroupContainer")},
                  {S{"Orientation", int(Orientation::Horizontal)}, S{"Spacing", 24.0}, S{"Margin", Size(16, 0, 0, 0)}}});
    // 48: the tile frame's template; the later sheet of the tile frame replaces it.
    sheet.append({{Sel("BasePanel")}, {S{"Template", QStringLiteral("BasePanelTemplate")}}});
    return sheet;
}

} // namespace Corvanel::Ui
