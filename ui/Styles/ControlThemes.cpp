// SPDX-License-Identifier: MIT
#include "ui/Styles/ControlThemes.h"

#include "ui/Panels/Alignment.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Resources/Thickness.h"

#include <QColor>

namespace Corvanel::Ui {

namespace {

using S = StyleSetter;

// Describes the look of buttons, menus and preference inputs as a list of control themes, built
// once and read later through ControlThemeSet. Each theme holds plain setters for the control and
// ordered state styles for the control or for named parts of its template. The helpers turn keys,
// alignments and side widths into setter values; palette colours stay as references, so they
// follow the theme variant, whereas the font family is fixed when the list is built. State styles
// that set the same property on the same target depend on their order, since the later one wins.
QVariant Res(const char *key) { return QVariant::fromValue(DynamicResourceRef{QString::fromLatin1(key), {}}); }
QVariant Align(Alignment a) { return int(a); }
QVariant Size(double l, double t, double r, double b) { return QVariant::fromValue(Thickness{l, t, r, b}); }
// The same width on all four sides: Size(6) is Size(6, 6, 6, 6), which adds 12 across and 12 down.
QVariant Size(double all) { return Size(all, all, all, all); }
// Covers the common case of a single pseudo-class. A style that needs two at once, like the menu
// item's pressed with pointerover, is written out as a braced ControlStateStyle instead. The
// target must match the element's name in the template exactly, because Resolve compares the two
// as strings.
ControlStateStyle State(const char *condition, const char *target, QList<StyleSetter> setters)
{
    return {{QString::fromLatin1(condition)}, QString::fromLatin1(target), std::move(setters)};
}

// Values the desktop toolkit's own theme would give; ours are chosen to match the look.
const QVariant kRadioRingThickness = 1.0;
// White with zero alpha. It is a real value, not an absent setter, so it replaces whatever a base
// theme or an earlier setter gave for the property.
const QVariant kTransparent = QColor::fromRgba(0x00FFFFFF);

// Shared recipe for the action buttons, which differ only in key, minimum width and padding; a
// change here reaches all of them. The corner radius of 20 is half the height of 40, which rounds
// the ends fully, so the two numbers have to change together. A pressed button is normally also
// under the pointer, and pressed wins then because it comes after pointerover. Disabled sets only
// the opacity, so it dims whichever background is in force.
ControlTheme ActionButton(const char *key, double minWidth, QVariant padding)
{
    return {QString::fromLatin1(key), QStringLiteral("Button"), {},
            {S{"Height", 40.0}, S{"MinWidth", minWidth}, S{"Cursor", QStringLiteral("Hand")}, S{"Padding", padding},
             S{"CornerRadius", 20.0}, S{"Background", Res("ThemeBasePanelBackground")},
             S{"BorderBrush", Res("BasePanelBorderBrush")}, S{"BorderThickness", Size(2)}},
            {State("pointerover", "", {S{"Background", Res("ThemeRadioButtonBackgroundColor")}}),
             State("pressed", "", {S{"Background", Res("ThemeRadioButtonCheckedBackgroundColor")}}),
             State("disabled", "", {S{"Opacity", 0.55}})}};
}

// A font family looked up once, as a static resource reference is.
QVariant StaticFontFamily(ResourceHost &resources, const char *key)
{
    // The lookup may find nothing, or something that is not a font family; both leave the pointer
    // null and lead to the exception below.
    const auto found = resources.FindResource(QString::fromLatin1(key));
    const auto family = found ? found->value<FontFamilyPtr>() : nullptr;
    if (!family)
        throw ResourceError(std::string("Static resource '") + key + "' not found.");
    // Keeps the plain name and not a reference, so themes already built do not notice if the
    // resource is replaced.
    return family->FamilyName;
}

} // namespace

QList<ControlTheme> BuildControlThemes(ResourceHost &resources)
{
    // Done before any theme is made, so a missing font ends the build with an exception and no
    // partial list is returned.
    const QVariant inria = StaticFontFamily(resources, "Inria");
    // Position in this list does not decide which theme wins, because ControlThemeSet stores them
    // by key. Keys must be unique, though: a second theme with the same key would replace the
    // first.
    QList<ControlTheme> themes;

    // The look the toolkit's own button template takes from the shared button brushes.
    themes.append({QStringLiteral("Button"), QStringLiteral("Button"), {},
                   {S{"Background", Res("ButtonBackground")}, S{"Foreground", Res("ButtonForeground")},
                    S{"BorderBrush", Res("ButtonBorderBrush")}, S{"BorderThickness", Size(1)},
                    S{"Padding", Res("ButtonPadding")}, S{"CornerRadius", 4.0}},
                   {State("pointerover", "",
                          {S{"Background", Res("ButtonBackgroundPointerOver")},
                           S{"Foreground", Res("ButtonForegroundPointerOver")}}),
                    State("pressed", "",
                          {S{"Background", Res("ButtonBackgroundPressed")},
                           S{"Foreground", Res("ButtonForegroundPressed")}})}});

    // The small bold button with a left arrow before its caption; under the pointer and while
    // pressed the caption and the arrow change colour, over the arrow's template binding.
    themes.append({QStringLiteral("BackHomeButtonStyle"), QStringLiteral("Button"), {},
                   {S{"Background", Res("HomeButtonBackground")}, S{"Foreground", Res("HomeButtonForeground")},
                    S{"BorderBrush", Res("HomeBasePanelBorderBrush")}, S{"BorderThickness", Size(1)},
                    S{"CornerRadius", 6.0}, S{"FontFamily", inria}, S{"FontWeight", 700}, S{"FontSize", 10.0},
                    S{"Padding", Size(6, 4, 6, 4)}, S{"HorizontalAlignment", Align(Alignment::Start)},
                    S{"VerticalAlignment", Align(Alignment::Center)},
                    S{"VerticalContentAlignment", Align(Alignment::Center)}, S{"RenderTransform", QStringLiteral("none")}},
                   {State("pointerover", "PART_ContentPresenter", {S{"Foreground", Res("HomeButtonForegroundPointerOver")}}),
                    State("pointerover", "ArrowPath", {S{"Fill", Res("HomeButtonForegroundPointerOver")}}),
                    State("pressed", "PART_ContentPresenter", {S{"Foreground", Res("HomeButtonForegroundPressed")}}),
                    State("pressed", "ArrowPath", {S{"Fill", Res("HomeButtonForegroundPressed")}})}});

    // The menu bar and its items. An item is selected while it is its menu's selected item; its
    // layout root fills it, so the pointer over the root is the pointer over the item.
    themes.append({QStringLiteral("MenuItem"), QStringLiteral("MenuItem"), {},
                   {S{"Background", Res("MenuFlyoutItemBackground")}, S{"Foreground", Res("MenuFlyoutItemForeground")},
                    S{"FontFamily", inria}, S{"FontWeight", 300}, S{"FontSize", 14.0},
                    S{"Padding", Res("MenuBarItemPadding")}},
                   {State("selected", "PART_LayoutRoot", {S{"Background", Res("MenuFlyoutItemBackgroundPointerOver")}}),
                    State("selected", "PART_HeaderPresenter", {S{"Foreground", Res("MenuFlyoutItemForegroundPointerOver")}}),
                    {{QStringLiteral("pressed"), QStringLiteral("pointerover")}, QStringLiteral("PART_LayoutRoot"),
                     {S{"Background", Res("MenuFlyoutItemBackgroundPressed")}}},
                    {{QStringLiteral("pressed"), QStringLiteral("pointerover")}, QStringLiteral("PART_HeaderPresenter"),
                     {S{"Foreground", Res("MenuFlyoutItemForegroundPressed")}}}}});
    // The bar has no state styles, so it looks the same in every state; reactions to the pointer
    // come from the MenuItem theme. Its height is a reference like the colours, and with no
    // earlier setter for Height in this theme the fallback is an invalid variant.
    themes.append({QStringLiteral("Menu"), QStringLiteral("Menu"), {},
                   {S{"Background", kTransparent}, S{"Height", Res("MenuBarHeight")}}, {}});

    // The padding is uneven, 4 on the left and 12 on the right, so the content starts nearer the
    // left edge; the two themes after it pad evenly.
    themes.append(ActionButton("TransparentActionButtonTheme", 100, Size(4, 6, 12, 6)));
    themes.append(ActionButton("TransparentActionButtonContentTheme", 100, Size(6)));
    // Same padding as the theme above, but the minimum width drops from 100 to 48, a little more
    // than the fixed height of 40, so short content gives a nearly square button.
    themes.append(ActionButton("TransparentActionButtonImageTheme", 48, Size(6)));

    // No height is set here, and the radius of 24 rounds the ends fully up to a height of 48.
    // Without state styles, the theme gives the closed box the same values whether or not it is
    // under the pointer; the items in its list have their own theme.
    themes.append({QStringLiteral("PreferencesComboBox"), QStringLiteral("ComboBox"), {},
                   {S{"Background", Res("ThemeRadioButtonBackgroundColor")}, S{"Foreground", Res("ThemeForegroundColor")},
                    S{"BorderThickness", Size(0)}, S{"CornerRadius", 24.0}, S{"Padding", Size(12, 6, 12, 6)},
                    S{"MinWidth", 90.0}, S{"HorizontalAlignment", Align(Alignment::Stretch)},
                    S{"VerticalAlignment", Align(Alignment::Center)}, S{"FontSize", 16.0},
                    S{"Cursor", QStringLiteral("Hand")}},
                   {}});
    // The drop-down's item containers. Pressed comes before selected, so a pressed item that
    // is the selected one keeps the pointer-over colours.
    themes.append({QStringLiteral("PreferencesComboBoxItem"), QStringLiteral("ComboBoxItem"), {},
                   {S{"Padding", Size(14, 10, 14, 10)}, S{"MinHeight", 56.0}, S{"Background", kTransparent},
                    S{"Foreground", Res("MenuFlyoutItemForeground")}},
                   {State("pointerover", "",
                          {S{"Background", Res("MenuFlyoutItemBackgroundPointerOver")},
                           S{"Foreground", Res("MenuFlyoutItemForegroundPointerOver")}}),
                    State("pressed", "",
                          {S{"Background", Res("MenuFlyoutItemBackgroundPressed")},
                           S{"Foreground", Res("MenuFlyoutItemForegroundPressed")}}),
                    State("selected", "",
                          {S{"Background", Res("MenuFlyoutItemBackgroundPointerOver")},
                           S{"Foreground", Res("MenuFlyoutItemForegroundPointerOver")}})}});

    // The two state styles aim at different parts, so their order does not matter and both can
    // hold at once. The placeholder is switched on only while the box is empty; once there is text
    // the setter drops out and the template's own value counts again. Read-only recolours the text
    // presenter alone, which leaves the control's Foreground and the caret brush as they are.
    themes.append({QStringLiteral("PreferencesTextBox"), QStringLiteral("TextBox"), {},
                   {S{"Background", Res("ThemeRadioButtonBackgroundColor")}, S{"Foreground", Res("ThemeForegroundColor")},
                    S{"SelectionBrush", Res("ThemeRadioButtonCheckedBackgroundColor")}, S{"BorderThickness", Size(0)},
                    S{"CornerRadius", 24.0}, S{"Padding", Size(18, 6, 18, 6)}, S{"MinWidth", 90.0},
                    S{"HorizontalAlignment", Align(Alignment::Stretch)}, S{"VerticalAlignment", Align(Alignment::Center)},
                    S{"VerticalContentAlignment", Align(Alignment::Center)}, S{"FontSize", 16.0},
                    S{"CaretBrush", Res("ThemeForegroundColor")}},
                   {State("empty", "PART_Placeholder", {S{"IsVisible", true}}),
                    State("readonly", "PART_TextPresenter", {S{"Foreground", Res("ThemeLightForegroundColor")}})}});

    // A state style has one target, so the checked look takes four entries with the same
    // condition. They belong together: the background changes, the glyph appears, and OuterEllipse
    // fades out as CheckOuterEllipse fades in. If one of the last two were dropped, the rings
    // would no longer swap. There is no unchecked entry; without the checked state these parts
    // resolve to nothing and keep the template's own values.
    themes.append({QStringLiteral("PreferencesRadioButton"), QStringLiteral("RadioButton"), {},
                   {S{"Background", Res("ThemeRadioButtonBackgroundColor")}, S{"Foreground", Res("ThemeForegroundColor")},
                    S{"BorderThickness", Size(0)}, S{"CornerRadius", 24.0}, S{"Padding", Size(4, 6, 12, 6)},
                    S{"MinWidth", 120.0}, S{"HorizontalAlignment", Align(Alignment::Stretch)},
                    S{"VerticalAlignment", Align(Alignment::Center)},
                    S{"HorizontalContentAlignment", Align(Alignment::Stretch)},
                    S{"VerticalContentAlignment", Align(Alignment::Center)}, S{"FontSize", 16.0},
                    S{"Cursor", QStringLiteral("Hand")}, S{"RingFill", kTransparent},
                    S{"RingThickness", kRadioRingThickness}, S{"GlyphStroke", kTransparent}},
                   {State("checked", "RootBorder", {S{"Background", Res("ThemeRadioButtonCheckedBackgroundColor")}}),
                    State("checked", "CheckGlyph", {S{"Opacity", 1.0}}),
                    State("checked", "OuterEllipse", {S{"Opacity", 0.0}}),
                    State("checked", "CheckOuterEllipse", {S{"Opacity", 1.0}})}});
    // Has to equal the key of the theme above. Chain skips a base it cannot find without reporting
    // it, so a misspelling here would leave the three themes below with almost no setters and no
    // checked look.
    const QString radioBase = QStringLiteral("PreferencesRadioButton");
    // Adds nothing of its own, so it resolves to exactly what the base gives, under the key that
    // is the control type's name.
    themes.append({QStringLiteral("RadioButton"), QStringLiteral("RadioButton"), radioBase, {}, {}});
    // Base setters are applied first, so 120 is written and then replaced by 160; the other
    // setters and the checked states come through unchanged.
    themes.append({QStringLiteral("PreferencesMediumRadioButton"), QStringLiteral("RadioButton"), radioBase,
                   {S{"MinWidth", 160.0}}, {}});
    // Built on the common base and not on the medium theme, so 120 becomes 200 directly and
    // changes to the medium variant do not reach this one.
    themes.append({QStringLiteral("PreferencesWideRadioButton"), QStringLiteral("RadioButton"), radioBase,
                   {S{"MinWidth", 200.0}}, {}});
    return themes;
}

} // namespace Corvanel::Ui
