// SPDX-License-Identifier: MIT
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Styles/ControlTheme.h"
#include "ui/Styles/ControlThemes.h"

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

namespace {

// These tests check how a control theme turns a theme name, a list of states and a template target
// into property values. Some run on a small hand-built set, others on the themes that
// BuildControlThemes makes from the application's resources. A value may be a reference to a
// resource key: Resolve hands it on as it is, and ThemeContext::ForQml turns it into the value of
// the current variant. The context is shared between tests, so a test that expects a certain
// colour sets the variant first.
StyleSetter Set(const char *property, QVariant value) { return {property, std::move(value)}; }
// The key is stored instead of its value, so the lookup waits for ForQml and one table row can be
// checked under both variants.
QVariant Ref(const char *key) { return QVariant::fromValue(DynamicResourceRef{key, {}}); }

// A base with a state style listed before its plain setters' rival, and a derived theme.
ControlThemeSet Fixture()
{
    // The parts are name, control type, base theme, plain setters and state styles; a state style
    // holds its conditions, the template element it is for (empty for the control itself) and its
    // setters. The order of the state styles is part of the test: "pressed" stands after
    // "pointerover", so it wins when both hold.
    ControlTheme base{"Base", "Button", {},
                      {Set("Background", 1), Set("Opacity", 1.0), Set("MinWidth", 120.0)},
                      {{{"pointerover"}, {}, {Set("Background", 2)}},
                       {{"pressed"}, {}, {Set("Background", 3)}},
                       {{"disabled"}, {}, {Set("Opacity", 0.55)}},
                       {{"checked"}, "Dot", {Set("Opacity", 1.0)}},
                       {{"checked", "pointerover"}, "Dot", {Set("Opacity", 0.5)}}}};
    // This theme has one setter and no state styles, so whatever else is found on it was
    // inherited. Its MinWidth of 200 replaces the base's 120.
    ControlTheme derived{"Wide", "Button", "Base", {Set("MinWidth", 200.0)}, {}};
    // Following the bases without a check for repeats would never end here.
    ControlTheme loop{"Loop", "Button", "Loop", {Set("MinWidth", 1.0)}, {}};
    return ControlThemeSet({base, derived, loop});
}

} // namespace

TEST(ControlThemeSet, StateStylesOutrankPlainSettersAndTheLaterStateWins)
{
    ControlThemeSet themes = Fixture();
    struct Case { const char *theme; QStringList states; const char *target; const char *property; QVariant expected; };
    // The caller's order of states does not count: asking for "pressed" before "pointerover" still
    // gives 3, because "pressed" comes later among the theme's styles. An empty expected value
    // means that the property must be absent.
    const Case cases[] = {
        {"Base", {}, "", "Background", 1},
        {"Base", {"pointerover"}, "", "Background", 2},
        {"Base", {"pressed", "pointerover"}, "", "Background", 3},     // a pressed button is also under the pointer
        {"Base", {"disabled", "pointerover"}, "", "Background", 2},    // disabled only lowers the opacity
        {"Base", {"disabled", "pointerover"}, "", "Opacity", 0.55},
        {"Wide", {}, "", "MinWidth", 200.0},                           // own setters after the base's
        {"Wide", {"pressed"}, "", "Background", 3},                    // the base's states apply to the derived
        {"Base", {"checked"}, "Dot", "Opacity", 1.0},                  // a template element gets its states only
        {"Base", {"checked", "pointerover"}, "Dot", "Opacity", 0.5},   // every condition must hold
        {"Base", {"pointerover"}, "Dot", "Opacity", {}},
        {"Base", {}, "Dot", "Background", {}},                         // plain setters never reach a template element
        {"Loop", {}, "", "MinWidth", 1.0},                             // a theme based on itself ends
        {"Missing", {"pressed"}, "", "Background", {}},
    };
    for (const Case &c : cases) {
        const ResolvedStyle &resolved = themes.Resolve(c.theme, c.states, c.target);
        EXPECT_EQ(resolved.value(c.property), c.expected)
            << c.theme << " " << c.states.join(' ').toStdString() << " " << c.target << " " << c.property;
    }
}

TEST(ControlThemeSet, AMissingDynamicResourceKeepsTheValueBelowIt)
{
    // The plain setter names a key that exists and the hover style one that does not. The resolved
    // value must therefore remember what it covers, or ForQml would have nothing to fall back on.
    ControlThemeSet themes({{"T", "Button", {}, {Set("Background", Ref("ThemeForegroundColor"))},
                             {{{"pointerover"}, {}, {Set("Background", Ref("NoSuchKey"))}}}}});
    ThemeContext &context = ThemeContext::Current();
    context.Host().SetRequestedThemeVariant(ThemeVariant::Dark);
    const QVariant hovered = themes.Resolve("T", {"pointerover"}).value("Background");
    // White is the dark variant's foreground, which can come only from the plain setter.
    EXPECT_EQ(context.ForQml(hovered).value<QColor>().rgba(), 0xFFFFFFFF);
}

TEST(ControlThemes, StatesShowTheirResourcesInBothVariants)
{
    ThemeContext &context = ThemeContext::Current();
    // The set is built once and then used under both variants, so it must hold references and not
    // colours fixed at build time.
    ControlThemeSet themes(BuildControlThemes(context.Host()));
    struct Case { const char *theme; QStringList states; const char *target; const char *property; const char *key; };
    const Case cases[] = {
        {"TransparentActionButtonTheme", {}, "", "Background", "ThemeBasePanelBackground"},
        {"TransparentActionButtonTheme", {"pointerover"}, "", "Background", "ThemeRadioButtonBackgroundColor"},
        {"TransparentActionButtonImageTheme", {"pressed", "pointerover"}, "", "Background", "ThemeRadioButtonCheckedBackgroundColor"},
        {"TransparentActionButtonContentTheme", {"disabled", "pointerover"}, "", "Background", "ThemeRadioButtonBackgroundColor"},
        {"PreferencesWideRadioButton", {"checked"}, "RootBorder", "Background", "ThemeRadioButtonCheckedBackgroundColor"},
        {"RadioButton", {"pointerover", "pressed"}, "", "Background", "ThemeRadioButtonBackgroundColor"},
        {"PreferencesTextBox", {"readonly"}, "PART_TextPresenter", "Foreground", "ThemeLightForegroundColor"},
        // Pressed comes before selected: a pressed selected item keeps the pointer-over colours.
        {"PreferencesComboBoxItem", {"pressed", "pointerover", "selected"}, "", "Background", "MenuFlyoutItemBackgroundPointerOver"},
        {"PreferencesComboBoxItem", {"pressed", "pointerover"}, "", "Background", "MenuFlyoutItemBackgroundPressed"},
        {"Button", {"pointerover"}, "", "Foreground", "ButtonForegroundPointerOver"},
        {"BackHomeButtonStyle", {}, "", "BorderBrush", "HomeBasePanelBorderBrush"},
        {"BackHomeButtonStyle", {"pointerover"}, "PART_ContentPresenter", "Foreground", "HomeButtonForegroundPointerOver"},
        {"BackHomeButtonStyle", {"pointerover"}, "ArrowPath", "Fill", "HomeButtonForegroundPointerOver"},
        // A pressed button is also under the pointer: pressed, listed later, decides.
        {"BackHomeButtonStyle", {"pressed", "pointerover"}, "ArrowPath", "Fill", "HomeButtonForegroundPressed"},
        {"BackHomeButtonStyle", {"pressed", "pointerover"}, "PART_ContentPresenter", "Foreground", "HomeButtonForegroundPressed"},
        {"MenuItem", {}, "", "Foreground", "MenuFlyoutItemForeground"},
        {"MenuItem", {"selected"}, "PART_LayoutRoot", "Background", "MenuFlyoutItemBackgroundPointerOver"},
        {"MenuItem", {"selected"}, "PART_HeaderPresenter", "Foreground", "MenuFlyoutItemForegroundPointerOver"},
        {"MenuItem", {"selected", "pressed", "pointerover"}, "PART_LayoutRoot", "Background", "MenuFlyoutItemBackgroundPressed"},
        {"MenuItem", {"pressed", "pointerover"}, "PART_HeaderPresenter", "Foreground", "MenuFlyoutItemForegroundPressed"},
        // Pressed with the pointer gone elsewhere keeps the selected look.
        {"MenuItem", {"selected", "pressed"}, "PART_LayoutRoot", "Background", "MenuFlyoutItemBackgroundPointerOver"},
    };
    for (ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light}) {
        context.Host().SetRequestedThemeVariant(variant);
        for (const Case &c : cases) {
            const QVariant value = context.ForQml(themes.Resolve(c.theme, c.states, c.target).value(c.property));
            const QVariant expected = context.ForQml(Ref(c.key));
            // Without this check a mistyped key could leave both sides as the same default QColor,
            // and the comparison would pass.
            ASSERT_TRUE(expected.canConvert<QColor>()) << c.key;
            EXPECT_EQ(value.value<QColor>().rgba(), expected.value<QColor>().rgba())
                << c.theme << " " << c.states.join(' ').toStdString() << " " << c.key;
        }
    }
    // The loop ends on Light; Dark is set again for the literal below and for later tests that use
    // the same context.
    context.Host().SetRequestedThemeVariant(ThemeVariant::Dark);
    // The table compares two lookups that share a path, so one literal pins the real colour: alpha
    // 0x33 is 51 of 255, or 20 percent.
    EXPECT_EQ(context.ForQml(Ref("ThemeRadioButtonCheckedBackgroundColor")).value<QColor>().rgba(), 0x338EDEFFu);

    struct Number { const char *theme; QStringList states; const char *property; double expected; };
    const Number numbers[] = {
        {"RadioButton", {}, "MinWidth", 120}, {"PreferencesMediumRadioButton", {}, "MinWidth", 160},
        {"PreferencesWideRadioButton", {"checked"}, "MinWidth", 200}, {"TransparentActionButtonImageTheme", {}, "MinWidth", 48},
        {"TransparentActionButtonTheme", {}, "Height", 40}, {"TransparentActionButtonTheme", {"disabled"}, "Opacity", 0.55},
        {"PreferencesComboBoxItem", {}, "MinHeight", 56}, {"PreferencesComboBox", {}, "MinWidth", 90},
        {"BackHomeButtonStyle", {"pressed"}, "FontSize", 10}, {"BackHomeButtonStyle", {}, "FontWeight", 700},
        {"BackHomeButtonStyle", {}, "CornerRadius", 6}, {"MenuItem", {"selected"}, "FontSize", 14},
        {"MenuItem", {}, "FontWeight", 300},
    };
    for (const Number &n : numbers)
        EXPECT_EQ(themes.Resolve(n.theme, n.states).value(n.property).toDouble(), n.expected) << n.theme << " " << n.property;

    // Values that the QML reads through the resources: the font once, the sizes as the resources give them.
    EXPECT_EQ(themes.Resolve("MenuItem", {}).value("FontFamily"), context.ForQml(QStringLiteral("Inria")));
    EXPECT_EQ(context.ForQml(themes.Resolve("Menu", {}).value("Height")).toDouble(), 30);
    EXPECT_EQ(context.ForQml(themes.Resolve("MenuItem", {}).value("Padding")), QVariant(QVariantList{8.0, 8.0, 8.0, 8.0}));
    EXPECT_EQ(qAlpha(context.ForQml(themes.Resolve("Menu", {}).value("Background")).value<QColor>().rgba()), 0);
}

TEST(ControlThemes, AMissingStaticFontFailsTheBuild)
{
    // A host of its own, with nothing in it, leaves the shared context untouched.
    ResourceHost empty;
    // A static font is looked up while the themes are built, so a missing one shows at once,
    // whereas a dynamic key waits until its value is asked for.
    EXPECT_THROW(BuildControlThemes(empty), ResourceError);
}
