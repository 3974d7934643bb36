// SPDX-License-Identifier: MIT
#include "ui/Resources/SharedResources.h"

#include "ui/Resources/Brush.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Resources/Thickness.h"

#include <vector>

namespace Corvanel::Ui {

namespace {

// Describes the shared resources as a table of plain rows and turns each row into a dictionary
// entry. The small builder functions write the rows, Entries keeps them, and FillSharedResources
// picks the entry's form by kind. Brushes, converters, themes and templates become recipes that
// run on first lookup; thicknesses and numbers are stored as values at once. A brush recipe
// reaches back into the host for its palette colour, so the host must outlive the lookups that
// build brushes.
struct Entry
{
    enum class Kind { Brush, Converter, Thickness, Number, ControlTheme, Template };
    Kind Type;
    ResourceKey Key;
    // Which of the fields below count depends on Type; the others keep their defaults and are not
    // read for that kind.
    const char *Text1 = "";  // brush: palette key; theme or template: target type
    const char *Text2 = "";  // theme: based-on key; template: "control template"/"data template"
    Thickness Size{};
    double Number = 0;
};

// Shares its name with the Brush class. Inside Entries a plain Brush(...) call means this
// function, while Brush::Following further down still finds the class, because a name before :: is
// looked up among types and namespaces only.
Entry Brush(const char *key, const char *colorKey) { return {Entry::Kind::Brush, key, colorKey}; }
Entry Converter(const char *key) { return {Entry::Kind::Converter, key}; }
Entry ThicknessEntry(const char *key, Thickness size) { return {Entry::Kind::Thickness, key, "", "", size}; }
Entry Number(const char *key, double value) { return {Entry::Kind::Number, key, "", "", {}, value}; }
// Takes a ResourceKey so that a row can pass either a text, which converts by itself, or a
// TypeKey.
Entry ControlTheme(ResourceKey key, const char *targetType, const char *basedOn)
{
    return {Entry::Kind::ControlTheme, std::move(key), targetType, basedOn};
}
// The arguments come as kind, then target type, but are stored the other way round: Text1 holds
// the target type, as it does for a control theme.
Entry Template(const char *key, const char *kind, const char *targetType)
{
    return {Entry::Kind::Template, key, targetType, kind};
}
// A type key never equals a text key of the same name, so TypeKey("RadioButton") would not clash
// with a text entry "RadioButton".
ResourceKey TypeKey(const char *typeName) { return ResourceKey::Type(QString::fromLatin1(typeName)); }

// Transcribed mechanically from the shared resource table, in dictionary order.

const std::vector<Entry> &Entries()
{
    // Built on the first call and then kept. ThemeTodayDotsAnimationForegroundColor and its Hidden
    // counterpart are brush keys here and colour keys in the palettes. Under
    // BuildApplicationResources, a lookup with Light or Dark reaches the palette first and gets
    // the colour, while one without a variant gets the brush.
    static const std::vector<Entry> entries = {
        Converter("EnumDescriptionConverter"),
        Converter("MultiValueEnumEqualsConverter"),
        Brush("MenuCardThemeDescriptionForegroundColor", "ThemeDescriptionForegroundColor"),
        Brush("PreferencesCategoryThemeForegroundColor", "ThemeDescriptionForegroundColor"),
        Brush("BasePanelBorderBrush", "ThemeBasePanelBorderColor"),
        Brush("TemperaturePanelBorderBrush", "ThemeBasePanelBorderColor"),
        Brush("MainWindowTopBackgroundBrush", "ThemeStripBackgroundColor"),
        Brush("NotificationTitleForeground", "ThemeNotificationTitleForegroundColor"),
        Brush("NotificationBackground", "ThemeNotificationBackgroundColor"),
        Brush("NotificationBorderBrush", "ThemeNotificationBorderColor"),
        Brush("NotificationDescriptionForeground", "ThemeNotificationDescriptionForegroundColor"),
        Brush("ButtonBorderBrush", "ThemeTransparentColor"),
        Brush("ButtonBackground", "ThemeTransparentColor"),
        Brush("ButtonBackgroundPointerOver", "ThemeTransparentColor"),
        Brush("ButtonBackgroundPressed", "ThemeTransparentColor"),
        Brush("ButtonForeground", "ThemeForegroundColor"),
        Brush("ButtonForegroundPointerOver", "ThemeLightForegroundColor"),
        Brush("ButtonForegroundPressed", "ThemeLightForegroundColor"),
        ThicknessEntry("ButtonPadding", {6, 0, 6, 0}),
        Brush("MenuFlyoutItemBackground", "ThemeMenuFlyoutItemBackgroundColor"),
        Brush("MenuFlyoutPresenterBackground", "ThemeMenuFlyoutPresenterBackgroundColor"),
        Brush("MenuFlyoutPresenterBorderBrush", "ThemeMenuFlyoutPresenterBorderBrushColor"),
        Brush("MenuFlyoutItemBackgroundPointerOver", "ThemeMenuFlyoutItemBackgroundPointerOverColor"),
        Brush("MenuFlyoutItemBackgroundPressed", "ThemeMenuFlyoutItemBackgroundPressedColor"),
        Brush("MenuFlyoutItemForegroundPointerOver", "ThemeLightForegroundColor"),
        Brush("MenuFlyoutItemForegroundPressed", "ThemeForegroundColor"),
        Brush("MenuFlyoutItemForeground", "ThemeForegroundColor"),
        ThicknessEntry("MenuBarItemPadding", {8, 8, 8, 8}),
        Number("MenuBarHeight", 30),
        Brush("ThemeTodayDotsAnimationForegroundColor", "ThemeForegroundColor"),
        Brush("ThemeTodayDotsAnimationHiddenForegroundColor", "ThemeTransparentColor"),
        Brush("TabButtonForeground", "ThemeTabForegroundColor"),
        Brush("TabButtonForegroundPointerOver", "ThemeTabLightForegroundColor"),
        Brush("HomeButtonBackground", "ThemeTransparentColor"),
        Brush("HomeButtonForeground", "ThemeHomeButtonForegroundColor"),
        Brush("HomeBasePanelBorderBrush", "ThemeHomeBasePanelBorderColor"),
        Brush("HomeButtonForegroundPointerOver", "ThemeHomeLightForegroundColor"),
        Brush("HomeButtonForegroundPressed", "ThemeHomeLightForegroundColor"),
        ControlTheme("BackHomeButtonStyle", "Button", ""),
        ControlTheme(TypeKey("MenuItem"), "MenuItem", ""),
        ControlTheme(TypeKey("Menu"), "Menu", ""),
        ControlTheme("PreferencesComboBox", "ComboBox", ""),
        ControlTheme("PreferencesTextBox", "TextBox", ""),
        ControlTheme("PreferencesRadioButton", "RadioButton", ""),
        ControlTheme(TypeKey("RadioButton"), "RadioButton", "PreferencesRadioButton"),
        ControlTheme("PreferencesMediumRadioButton", "RadioButton", "PreferencesRadioButton"),
        ControlTheme("PreferencesWideRadioButton", "RadioButton", "PreferencesRadioButton"),
        ControlTheme("TransparentActionButtonTheme", "Button", ""),
        ControlTheme("TransparentActionButtonContentTheme", "Button", ""),
        ControlTheme("TransparentActionButtonImageTheme", "Button", ""),
        Template("EnumRadioButtonListTemplate", "control template", "ItemsControl"),
        Template("EnumRadioButtonItemTemplate", "data template", ""),
        Brush("ThemeAqiGoodBrush", "ThemeAqiGoodColor"),
        Brush("ThemeAqiModerateBrush", "ThemeAqiModerateColor"),
        Brush("ThemeAqiUnhealthySensitiveBrush", "ThemeAqiUnhealthySensitiveColor"),
        Brush("ThemeAqiUnhealthyBrush", "ThemeAqiUnhealthyColor"),
        Brush("ThemeAqiVeryUnhealthyBrush", "ThemeAqiVeryUnhealthyColor"),
        Brush("ThemeAqiHazardousBrush", "ThemeAqiHazardousColor"),
        Brush("ThemePollenNoneBrush", "ThemePollenNoneColor"),
        Brush("ThemePollenVeryLowBrush", "ThemePollenVeryLowColor"),
        Brush("ThemePollenLowBrush", "ThemePollenLowColor"),
        Brush("ThemePollenModerateBrush", "ThemePollenModerateColor"),
        Brush("ThemePollenHighBrush", "ThemePollenHighColor"),
        Brush("ThemePollenVeryHighBrush", "ThemePollenVeryHighColor"),
        Brush("ThemePressureLowBrush", "ThemePressureLowColor"),
        Brush("ThemePressureMidBrush", "ThemePressureMidColor"),
        Brush("ThemePressureHighBrush", "ThemePressureHighColor"),
        Brush("ThemeUvLowBrush", "ThemeUvLowColor"),
        Brush("ThemeUvModerateBrush", "ThemeUvModerateColor"),
        Brush("ThemeUvHighBrush", "ThemeUvHighColor"),
        Brush("ThemeUvVeryHighBrush", "ThemeUvVeryHighColor"),
        Brush("ThemeUvExtremeBrush", "ThemeUvExtremeColor"),
    };
    return entries;
}

// Wraps the descriptor as exactly a ResourceDescriptorPtr. The dictionary keeps the built variant,
// so repeated lookups hand out the same descriptor object.
QVariant Describe(ResourceDescriptor descriptor)
{
    return QVariant::fromValue(ResourceDescriptorPtr(std::make_shared<const ResourceDescriptor>(std::move(descriptor))));
}

} // namespace

void FillSharedResources(ResourceDictionary &shared, ResourceHost &host)
{
    const auto &entries = Entries();
    shared.Reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries) {
        // Made into QStrings here so that the recipes below can capture them by value and outlive
        // the loop.
        const QString text1 = QString::fromLatin1(entry.Text1);
        const QString text2 = QString::fromLatin1(entry.Text2);
        switch (entry.Type) {
        case Entry::Kind::Brush:
            // Deferred because Following resolves its colour at once, and during the fill the host
            // may have no variant with a palette yet. Looked up first under Dark,
            // "ButtonForeground" follows ThemeForegroundColor and gets 0xFFFFFFFF; a switch to
            // Light turns the same brush to 0xFF100423.
            shared.AddDeferred(entry.Key, [&host, text1] {
                // Stored as a QObject pointer, the form ResourceHost::ColorOf reads back. The host
                // is the brush's parent and deletes it; the dictionary entry doesn't own it.
                return QVariant::fromValue<QObject *>(Brush::Following(host, text1));
            });
            break;
        case Entry::Kind::Converter:
            shared.AddDeferred(entry.Key, [name = entry.Key.Name] {
                return Describe({ResourceDescriptor::Kind::Converter, name, {}, {}});
            });
            break;
        case Entry::Kind::Thickness: shared.Add(entry.Key, QVariant::fromValue(entry.Size)); break;
        case Entry::Kind::Number: shared.Add(entry.Key, entry.Number); break;
        case Entry::Kind::ControlTheme:
            // "PreferencesWideRadioButton" gives TargetType "RadioButton" and BasedOn
            // "PreferencesRadioButton". The base is recorded by key only and not looked up here.
            // For a type key the name is the bare type, such as "MenuItem".
            shared.AddDeferred(entry.Key, [name = entry.Key.Name, text1, text2] {
                return Describe({ResourceDescriptor::Kind::ControlTheme, name, text1, text2});
            });
            break;
        case Entry::Kind::Template:
            shared.AddDeferred(entry.Key, [name = entry.Key.Name, text1, text2] {
                // Only the exact text "data template" selects DataTemplate; any other text gives
                // ControlTemplate.
                const auto kind = text2 == u"data template" ? ResourceDescriptor::Kind::DataTemplate
                                                            : ResourceDescriptor::Kind::ControlTemplate;
                return Describe({kind, name, text1, {}});
            });
            break;
        }
    }
}

} // namespace Corvanel::Ui
