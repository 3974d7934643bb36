// SPDX-License-Identifier: MIT
#include "ui/Panels/Alignment.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/ApplicationResources.h"
#include "ui/Resources/Thickness.h"
#include "ui/Styles/ApplicationStyles.h"
#include "ui/Styles/StyleResolver.h"

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

namespace {

// Checks how style sheets are resolved into property values for an element's type, classes,
// pseudo-classes and template part. The fixture builds the application's resources, then the sheet
// that needs them, then a resolver over that sheet, afresh for each of its tests. Styles with
// triggers such as classes outrank type-only ones, and within a rank the later style wins,
// property by property. Dynamic resources stay as key references in the result until ThemeContext
// turns them into values. The plain tests at the end use small sheets of their own to isolate
// these rules.
class ApplicationStyleSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host = BuildApplicationResources({});
        m_sheet = BuildApplicationStyles(*m_host);
        m_resolver = StyleResolver(m_sheet);
    }

    // Empty parts are skipped, so an empty string resolves a TextBlock with no classes. The
    // returned reference points to the resolver's cached result, not to a copy.
    const ResolvedStyle &Text(const QString &classes)
    {
        return m_resolver.Resolve("TextBlock", classes.split(u' ', Qt::SkipEmptyParts));
    }
    // Comparing keys rather than colours keeps these tests independent of the theme variant, since
    // the resolver leaves the reference unresolved.
    static QString Ref(const QVariant &value) { return value.value<DynamicResourceRef>().Key; }

    std::unique_ptr<ResourceHost> m_host;
    StyleSheet m_sheet;
    StyleResolver m_resolver;
};

} // namespace

TEST_F(ApplicationStyleSheet, Holds48StylesWithTheirSelectors)
{
    // Stops the test on a wrong count, because the checks below index up to 47. Positions matter
    // as well as the count: moving a style changes which one wins within its rank.
    ASSERT_EQ(m_sheet.size(), 48);
    EXPECT_EQ(m_sheet[0].Selectors[0].Classes, QStringList{"dp5"});
    EXPECT_EQ(m_sheet[17].Selectors[0].Classes, QStringList{"dp36"});
    EXPECT_FALSE(m_sheet[18].Selectors[0].IsTriggered());
    EXPECT_EQ(m_sheet[40].Selectors.size(), 3);
    EXPECT_EQ(m_sheet[46].Selectors[0].Classes, QStringList{"RadioGroupContainer"});
    EXPECT_EQ(m_sheet[47].Selectors[0].Type, "BasePanel");
}

TEST_F(ApplicationStyleSheet, DefaultTextLook)
{
    // With no classes, only styles without triggers can apply, so these are the values that the
    // class styles below override.
    const ResolvedStyle &plain = Text("");
    EXPECT_EQ(plain["FontSize"].toDouble(), 8);
    EXPECT_EQ(plain["FontWeight"].toInt(), 400);
    EXPECT_EQ(plain["FontFamily"].toString(), "Inria Sans");
    EXPECT_EQ(Ref(plain["Foreground"]), "ThemeForegroundColor");
    EXPECT_EQ(plain["VerticalAlignment"].toInt(), int(Alignment::Center));
    const auto shadow = plain["Effect"].value<DropShadowEffect>();
    EXPECT_EQ(shadow.BlurRadius, 4);
    EXPECT_EQ(shadow.Opacity, 0.8);
    // The colour itself is fully opaque; the shadow's transparency comes from the separate Opacity
    // of 0.8.
    EXPECT_EQ(shadow.Color.rgba(), 0xFF000000u);
}

TEST_F(ApplicationStyleSheet, ClassCombinations)
{
    struct Case { const char *classes; double size; int weight; const char *foreground; const char *family; };
    // Where two classes set the same property, the later style in the sheet decides. "bold
    // semibold" and "semibold bold" both give 600, and "semibold light" gives 300. "openSans bold"
    // returns to Inria Sans because the bold style sets the family too and comes later.
    const Case cases[] = {
        {"dp12", 12, 400, "ThemeForegroundColor", "Inria Sans"},
        {"dp9 smallTitle", 6, 700, "ThemeLightForegroundColor", "Inria Sans"},
        {"smallTitle dp9", 6, 700, "ThemeLightForegroundColor", "Inria Sans"}, // element order is irrelevant
        {"bold semibold", 8, 600, "ThemeForegroundColor", "Inria Sans"},
        {"semibold bold", 8, 600, "ThemeForegroundColor", "Inria Sans"},
        {"semibold light", 8, 300, "ThemeForegroundColor", "Inria Sans"},
        {"lightColor smallData", 12, 700, "ThemeForegroundColor", "Inria Sans"},
        {"dp36 largeBold", 30, 700, "ThemeForegroundColor", "Inria Sans"},
        {"dp10 bigData", 40, 400, "ThemeForegroundColor", "Inria Sans"},
        {"openSans", 8, 400, "ThemeForegroundColor", "Open Sans"},
        {"openSans bold", 8, 700, "ThemeForegroundColor", "Inria Sans"},
        {"lightColor", 8, 400, "ThemeLightForegroundColor", "Inria Sans"},
        {"dp28 menuCardDescription", 10, 400, "MenuCardThemeDescriptionForegroundColor", "Inria Sans"},
        {"dp12 CategoryTitle", 16, 400, "ThemeForegroundColor", "Inria Sans"},
        {"categoryTitle", 8, 400, "ThemeForegroundColor", "Inria Sans"},          // class names are case-sensitive
        {"info TocItem", 8, 400, "ThemeForegroundColor", "Inria Sans"},          // not defined by the sheet
    };
    for (const Case &c : cases) {
        const ResolvedStyle &style = Text(c.classes);
        EXPECT_EQ(style["FontSize"].toDouble(), c.size) << c.classes;
        EXPECT_EQ(style["FontWeight"].toInt(), c.weight) << c.classes;
        EXPECT_EQ(Ref(style["Foreground"]), c.foreground) << c.classes;
        EXPECT_EQ(style["FontFamily"].toString(), c.family) << c.classes;
        // None of these classes removes the shadow: a class replaces only the properties it sets,
        // and the rest of the default look shows through.
        EXPECT_TRUE(style.contains("Effect")) << c.classes;
    }
    EXPECT_EQ(Text("bigData")["Padding"].value<Thickness>(), (Thickness{0, 0, 0, 4}));
    EXPECT_EQ(Text("smallData")["HorizontalAlignment"].toInt(), int(Alignment::Start));
}

TEST_F(ApplicationStyleSheet, ShapeAndBorderClasses)
{
    // The two classes are meant to be used together: the large one changes the dashes, while the
    // stroke comes from dashedSeparator, as the check of the large class alone shows.
    const auto &dashed = m_resolver.Resolve("Rectangle", {"dashedSeparator", "largeDashedSeparator"});
    EXPECT_EQ(dashed["StrokeDashArray"].toList(), (QVariantList{2.0, 3.0}));
    EXPECT_EQ(dashed["Opacity"].toDouble(), 0.2);
    EXPECT_EQ(Ref(dashed["Stroke"]), "ThemeForegroundColor");
    EXPECT_EQ(dashed["VerticalAlignment"].toInt(), int(Alignment::Stretch));

    const auto &alone = m_resolver.Resolve("Rectangle", {"largeDashedSeparator"});
    EXPECT_FALSE(alone.contains("Stroke"));
    EXPECT_FALSE(alone.contains("StrokeThickness"));

    // A type matches exactly: the text styles never reach a rectangle.
    EXPECT_FALSE(m_resolver.Resolve("Rectangle", {}).contains("FontSize"));
    // Stronger than the check above: with no classes, no style at all applies to a rectangle.
    EXPECT_TRUE(m_resolver.Resolve("Rectangle", {}).isEmpty());

    const auto &panel = m_resolver.Resolve("Border", {"transparentPanel"});
    EXPECT_EQ(panel["BorderThickness"].value<Thickness>(), (Thickness{2, 2, 2, 2}));
    EXPECT_EQ(panel["CornerRadius"].toDouble(), 12);
    EXPECT_EQ(Ref(panel["BorderBrush"]), "BasePanelBorderBrush");
    EXPECT_EQ(Ref(panel["Background"]), "ThemeBasePanelBackground");
    EXPECT_EQ(panel["BoxShadow"].toString(), "0 2 16 0 #26000000");

    // Width and Fill are both read with the two classes set, so one result combines what the
    // matching styles provide.
    EXPECT_EQ(m_resolver.Resolve("Ellipse", {"indicator", "sun"})["Width"].toDouble(), 4);
    EXPECT_EQ(Ref(m_resolver.Resolve("Ellipse", {"indicator", "sun"})["Fill"]), "ThemeSunFillColor");
    EXPECT_EQ(m_resolver.Resolve("StackPanel", {"RadioGroupContainer"})["Spacing"].toDouble(), 24);
}

TEST_F(ApplicationStyleSheet, PseudoClassesAndTemplateParts)
{
    EXPECT_FALSE(m_resolver.Resolve("Border", {"menuCardContainer"}).contains("RenderTransform"));
    // The third argument holds the active pseudo-classes. The same class without pointerover has
    // no RenderTransform, so the scaling applies only while hovering.
    const auto &hovered = m_resolver.Resolve("Border", {"menuCardContainer"}, {"pointerover"});
    EXPECT_EQ(hovered["RenderTransform"].toString(), "scale(1.02)");
    EXPECT_TRUE(hovered.contains("Transitions"));

    // The styles for this button target a part of its template, so the button itself gets nothing.
    // Values appear only when the part is named in the fourth argument.
    EXPECT_TRUE(m_resolver.Resolve("Button", {"mainMenuCardButton"}).isEmpty());
    for (const QStringList &pseudo : {QStringList{}, QStringList{"pointerover"}, QStringList{"pressed"}}) {
        const auto &part = m_resolver.Resolve("Button", {"mainMenuCardButton"}, pseudo, "ContentPresenter");
        // White with zero alpha, so the part's background stays invisible in each of the three
        // states, hovered and pressed included.
        EXPECT_EQ(part["Background"].value<QColor>().rgba(), 0x00FFFFFFu);
        EXPECT_EQ(part["BorderBrush"].value<QColor>().rgba(), 0x00FFFFFFu);
    }
}

TEST_F(ApplicationStyleSheet, ResultsAreCachedPerTypeAndClassSet)
{
    const ResolvedStyle *first = &Text("dp9 smallTitle");
    // Class order and the repeated dp9 must not matter, so both calls have to return the same
    // cached object. Comparing addresses shows this, where equal values would not.
    const ResolvedStyle *again = &Text("smallTitle dp9 dp9");
    EXPECT_EQ(first, again);
    const qsizetype size = m_resolver.CacheSize();
    // A subset of the earlier classes is a different set, so it adds exactly one entry. The
    // fixture's resolver is new for this test, so dp9 alone has not been resolved before.
    Text("dp9");
    EXPECT_EQ(m_resolver.CacheSize(), size + 1);
}

TEST(StyleResolver, TriggeredStylesWinWhateverTheirOrderAndLaterWinsWithinARank)
{
    StyleSheet sheet;
    StyleSelector cls{"TextBlock", {"a"}, {}, {}};
    StyleSelector cls2{"TextBlock", {"b"}, {}, {}};
    StyleSelector type{"TextBlock", {}, {}, {}};
    sheet.append({{cls}, {{"FontSize", 1.0}, {"Opacity", 0.5}}});
    sheet.append({{cls2}, {{"FontSize", 2.0}}});
    // The type-only style comes last on purpose: by order alone its FontSize of 3 would win. Being
    // outranked, it supplies only what no matching class sets, such as Width 9, or FontSize 3 when
    // there are no classes.
    sheet.append({{type}, {{"FontSize", 3.0}, {"Opacity", 1.0}, {"Width", 9.0}}});
    StyleResolver resolver(sheet);
    // Both classes match and share a rank, so the later style's 2 beats 1. Opacity is set by only
    // one of them, so its 0.5 holds against the type-only 1.0.
    EXPECT_EQ(resolver.Resolve("TextBlock", {"a", "b"})["FontSize"].toDouble(), 2);
    EXPECT_EQ(resolver.Resolve("TextBlock", {"b", "a"})["Opacity"].toDouble(), 0.5);
    EXPECT_EQ(resolver.Resolve("TextBlock", {"a"})["FontSize"].toDouble(), 1);
    EXPECT_EQ(resolver.Resolve("TextBlock", {"a"})["Width"].toDouble(), 9);
    EXPECT_EQ(resolver.Resolve("TextBlock", {})["FontSize"].toDouble(), 3);

    // A later sheet of the style list wins over this one within the same rank.
    resolver.AddStyles({{{cls}, {{"FontSize", 4.0}}}});
    // This class set was already resolved above as 2, so getting 4 also requires that adding
    // styles does not leave the old cached result in use.
    EXPECT_EQ(resolver.Resolve("TextBlock", {"a", "b"})["FontSize"].toDouble(), 4);
}

TEST(ApplicationStyles, MissingStaticFontFailsTheBuild)
{
    // Static resources are looked up while the sheet is built, so an empty host fails at once and
    // the message names the missing key. A dynamic key is looked up later and may be missing, as
    // the next test shows.
    ResourceHost empty;
    try {
        BuildApplicationStyles(empty);
        FAIL() << "expected an error";
    } catch (const ResourceError &e) {
        EXPECT_STREQ(e.what(), "Static resource 'Inria' not found.");
    }
}

TEST(StyleResolver, MissingDynamicResourceKeepsTheLowerRankedValue)
{
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would ignore.
    const auto literal = [](QRgb rgba) { return QVariant(QColor::fromRgba(rgba)); };
    const auto reference = [](const char *key) { return QVariant::fromValue(DynamicResourceRef{key, {}}); };
    StyleSheet sheet;
    sheet.append({{StyleSelector{"TextBlock", {"a"}, {}, {}}}, {{"Foreground", reference("NoSuchKey")}}});
    sheet.append({{StyleSelector{"TextBlock", {}, {}, {}}}, {{"Foreground", literal(0xFF112233)}}});
    sheet.append({{StyleSelector{"TextBlock", {"b"}, {}, {}}}, {{"Foreground", reference("ThemeForegroundColor")}}});
    StyleResolver resolver(sheet);
    ThemeContext &context = ThemeContext::Current();
    // The colour behind ThemeForegroundColor depends on the variant, so Dark is set before the
    // expected white can be compared.
    context.Host().SetRequestedThemeVariant(ThemeVariant::Dark);

    struct Case { QStringList classes; QRgb shown; };
    const Case cases[] = {
        {{"a"}, 0xFF112233},      // the type-only value stays
        {{"b"}, 0xFFFFFFFF},      // a key that exists wins as before
        {{"b", "a"}, 0xFFFFFFFF}, // the later missing key falls back to the earlier class's colour
    };
    // The reference is turned into a colour only by ForQml, so the fallback shows here and not in
    // the resolved style. For class a, NoSuchKey outranks the literal but finds nothing, and
    // 0xFF112233 is shown.
    for (const Case &c : cases)
        EXPECT_EQ(context.ForQml(resolver.Resolve("TextBlock", c.classes)["Foreground"]).value<QColor>().rgba(), c.shown)
            << c.classes.join(' ').toStdString();

    // No lower-ranked style sets Fill here, so there is nothing to fall back to and the result is
    // an invalid variant.
    StyleResolver alone({{{StyleSelector{"Ellipse", {"a"}, {}, {}}}, {{"Fill", reference("NoSuchKey")}}}});
    EXPECT_FALSE(context.ForQml(alone.Resolve("Ellipse", {"a"})["Fill"]).isValid()); // the default then
}
