// SPDX-License-Identifier: MIT
#include "ui/Resources/ApplicationResources.h"
#include "ui/Resources/Brush.h"
#include "ui/Resources/FontFamilies.h"
#include "ui/Resources/Palettes.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Resources/Thickness.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

namespace {

// Checks the resource tree that BuildApplicationResources sets up: a light and a dark palette, a
// font dictionary and a shared dictionary, all reached through one ResourceHost. The fixture
// builds a new host over generated background pictures for each test. Some tests open a dictionary
// directly to check its keys and values, others look keys up through the host, where the current
// theme variant decides which palette answers. Argb reduces a value to its colour bits for
// comparison and returns a fixed filler when the value holds no colour. The last test covers the
// parsing and file matching of font sources on its own.
QRgb Argb(const QVariant &value)
{
    const auto color = ResourceHost::ColorOf(value);
    return color ? color->rgba() : 0x12345678u;
}

class ApplicationResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Later lookups decode files from this folder, so nothing below makes sense without it.
        ASSERT_TRUE(m_images.isValid());
        QImage(8, 4, QImage::Format_ARGB32).save(m_images.filePath("bg_light.png"));
        QImage(8, 4, QImage::Format_ARGB32).save(m_images.filePath("bg_dark.png"));
        m_host = BuildApplicationResources({m_images.path(), {}});
    }

    // Dereferences the lookup result unchecked, so use it only with keys that exist.
    QRgb ColorOf(const char *key) { return Argb(*m_host->FindResource(key)); }
    // Goes straight to the palette of the given variant, whichever variant the host currently
    // uses.
    std::shared_ptr<ResourceDictionary> Palette(ThemeVariant v)
    {
        return m_host->Resources().ThemeDictionary(v)->MergedDictionaries().front();
    }
    // Fonts and Shared rely on the merge order, fonts at 0 and shared at 1. Changing that order in
    // the builder means changing these indices.
    ResourceDictionary &Fonts() { return *m_host->Resources().MergedDictionaries()[0]; }
    ResourceDictionary &Shared() { return *m_host->Resources().MergedDictionaries()[1]; }

    // Declared before m_host so that it is destroyed after it: the pictures stay on disk as long
    // as the host might still decode one.
    QTemporaryDir m_images;
    std::unique_ptr<ResourceHost> m_host;
};

} // namespace

TEST_F(ApplicationResources, PalettesHoldTheSame75KeysInOrder)
{
    const auto light = Palette(ThemeVariant::Light)->Keys();
    const auto dark = Palette(ThemeVariant::Dark)->Keys();
    // An assertion and not an expectation, because the fixed indices below would run past the end
    // of a shorter list. The 75 keys are 74 colours at 0 to 73 and the background image at 74.
    ASSERT_EQ(light.size(), 75);
    EXPECT_EQ(light, dark);
    EXPECT_EQ(light.front().Name, "ThemeTransparentColor");
    EXPECT_EQ(light[73].Name, "ThemeUvExtremeColor");
    EXPECT_EQ(light.back().Name, "ThemeBackgroundImage");
    for (qsizetype i = 0; i < 74; ++i)
        EXPECT_TRUE(light[i].Name.startsWith("Theme")) << i;
    EXPECT_TRUE(Palette(ThemeVariant::Dark)->IsDeferred("ThemeBackgroundImage"));
}

TEST_F(ApplicationResources, PaletteSpotValues)
{
    // Values are written as AARRGGBB. The dark overlay 0x4D000000, for example, is black with an
    // alpha of 77 out of 255. Several cases have alpha 0 and still compare their colour part.
    struct Case { const char *key; QRgb light; QRgb dark; };
    const Case cases[] = {
        {"ThemeTransparentColor", 0x00FFFFFF, 0x00FFFFFF},
        {"ThemeForegroundColor", 0xFF100423, 0xFFFFFFFF},
        {"ThemeOverlayColor", 0xB3FFFFFF, 0x4D000000},
        {"ThemeBasePanelBackground", 0x4DFFFFFF, 0x1A000E29},
        {"ThemeRadioButtonOuterEllipseCheckedFill", 0x008EDEFF, 0x008EDEFF},
        {"ThemeTodayDotsAnimationHiddenForegroundColor", 0x00100423, 0x00FFFFFF},
        {"ThemeRadioButtonOuterEllipseStroke", 0xFF00AFFA, 0x66A2AECC},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Argb(*Palette(ThemeVariant::Light)->TryGetValue(c.key)), c.light) << c.key;
        EXPECT_EQ(Argb(*Palette(ThemeVariant::Dark)->TryGetValue(c.key)), c.dark) << c.key;
    }
    // The band colours (entries 55 to 74) do not depend on the variant.
    const auto colors = PaletteColors();
    ASSERT_EQ(colors.size(), 74u);
    // Entry 55 counted from one is index 54, so the loop covers the last 20 colours.
    for (std::size_t i = 54; i < 74; ++i)
        EXPECT_EQ(colors[i].Light, colors[i].Dark) << colors[i].Key;
}

TEST_F(ApplicationResources, BackgroundImageDecodedOncePerPaletteAndOnlyWhenLookedUp)
{
    const auto first = m_host->FindResource("ThemeBackgroundImage")->value<BitmapPtr>();
    const auto second = m_host->FindResource("ThemeBackgroundImage")->value<BitmapPtr>();
    ASSERT_TRUE(first);
    // The same pointer twice shows that the second lookup reused the decoded picture.
    EXPECT_EQ(first.get(), second.get());
    // The host starts dark, so the lookups above decoded only the dark picture and the light
    // palette is still untouched.
    EXPECT_TRUE(Palette(ThemeVariant::Light)->IsDeferred("ThemeBackgroundImage"));
    m_host->SetRequestedThemeVariant(ThemeVariant::Light);
    const auto light = m_host->FindResource("ThemeBackgroundImage")->value<BitmapPtr>();
    EXPECT_NE(light.get(), first.get());
}

TEST(ApplicationResourcesImages, MissingBackgroundPictureFailsAtFirstLookup)
{
    QTemporaryDir empty;
    // Building succeeds with an empty picture folder, since the pictures are not opened until the
    // key is looked up.
    auto host = BuildApplicationResources({empty.path(), {}});
    EXPECT_THROW(host->FindResource("ThemeBackgroundImage"), ResourceError);
}

TEST_F(ApplicationResources, SharedDictionaryHolds72EntriesOfTheRightKinds)
{
    ResourceDictionary &shared = Shared();
    const auto keys = shared.Keys();
    ASSERT_EQ(keys.size(), 72);
    EXPECT_EQ(keys[0].Name, "EnumDescriptionConverter");
    EXPECT_EQ(keys[18].Name, "ButtonPadding");
    EXPECT_EQ(keys[71].Name, "ThemeUvExtremeBrush");
    EXPECT_TRUE(keys[39].IsType);
    EXPECT_EQ(keys[39].Name, "MenuItem");

    int deferred = 0, brushes = 0, themes = 0, converters = 0, templates = 0;
    for (const auto &key : keys) {
        // Asked before TryGetValue, so the lookup of this entry cannot influence its own count.
        deferred += shared.IsDeferred(key);
        const QVariant value = *shared.TryGetValue(key);
        // Values that hold no QObject give a null pointer, which qobject_cast passes on as null,
        // so they simply add 0.
        brushes += qobject_cast<Brush *>(value.value<QObject *>()) != nullptr;
        if (const auto d = value.value<ResourceDescriptorPtr>()) {
            themes += d->Type == ResourceDescriptor::Kind::ControlTheme;
            converters += d->Type == ResourceDescriptor::Kind::Converter;
            templates += d->Type == ResourceDescriptor::Kind::ControlTemplate
                       || d->Type == ResourceDescriptor::Kind::DataTemplate;
        }
    }
    // The four kinds below add up to 53 + 12 + 2 + 2 = 69, which leaves 3 of the 72 entries that
    // are neither a brush nor one of these descriptors.
    EXPECT_EQ(deferred, 69);
    EXPECT_EQ(brushes, 53);
    EXPECT_EQ(themes, 12);
    EXPECT_EQ(converters, 2);
    EXPECT_EQ(templates, 2);
}

TEST_F(ApplicationResources, SharedSizesAndImplicitThemes)
{
    EXPECT_EQ(m_host->FindResource("ButtonPadding")->value<Thickness>(), (Thickness{6, 0, 6, 0}));
    EXPECT_EQ(m_host->FindResource("MenuBarItemPadding")->value<Thickness>(), (Thickness{8, 8, 8, 8}));
    const QVariant height = *m_host->FindResource("MenuBarHeight");
    EXPECT_EQ(height.metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(height.toDouble(), 30.0);

    // A theme that applies to a control type by itself is stored under a type key. It points to
    // the named theme it is based on.
    const auto radio = m_host->FindResource(ResourceKey::Type("RadioButton"))->value<ResourceDescriptorPtr>();
    ASSERT_TRUE(radio);
    EXPECT_EQ(radio->TargetType, "RadioButton");
    EXPECT_EQ(radio->BasedOn, "PreferencesRadioButton");
    EXPECT_FALSE(m_host->FindResource("RadioButton")); // a text key is not the type key
    // Two lookups must give the same descriptor object, not two equal ones.
    EXPECT_EQ(m_host->FindResource("PreferencesComboBox")->value<ResourceDescriptorPtr>().get(),
              m_host->FindResource("PreferencesComboBox")->value<ResourceDescriptorPtr>().get());
}

TEST_F(ApplicationResources, DarkAtStartAndVariantSwitchRecoloursBrushesInPlace)
{
    EXPECT_EQ(m_host->ActualThemeVariant(), ThemeVariant::Dark);
    EXPECT_EQ(ColorOf("ThemeForegroundColor"), 0xFFFFFFFFu);

    // Both pointers are kept across the variant switch below, because users of a brush hold on to
    // the object and must see it change colour, not be replaced.
    auto *button = qobject_cast<Brush *>(m_host->FindResource("ButtonForeground")->value<QObject *>());
    auto *uvLow = qobject_cast<Brush *>(m_host->FindResource("ThemeUvLowBrush")->value<QObject *>());
    ASSERT_TRUE(button && uvLow);
    EXPECT_EQ(button->color().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(uvLow->color().rgba(), 0xFF049D3Cu);
    EXPECT_EQ(ColorOf("MenuCardThemeDescriptionForegroundColor"), 0xFFA7B8EBu);

    int changes = 0;
    QObject::connect(button, &Brush::colorChanged, [&changes] { ++changes; });
    m_host->SetRequestedThemeVariant(ThemeVariant::Light);
    EXPECT_EQ(ColorOf("ThemeForegroundColor"), 0xFF100423u);
    EXPECT_EQ(m_host->FindResource("ButtonForeground")->value<QObject *>(), button);
    EXPECT_EQ(button->color().rgba(), 0xFF100423u);
    // One switch must give exactly one notification, without an intermediate colour.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m_host->FindResource("ThemeUvLowBrush")->value<QObject *>(), uvLow);
    // The band colours are equal in both palettes, so this brush keeps its colour through the
    // switch.
    EXPECT_EQ(uvLow->color().rgba(), 0xFF049D3Cu);

    // Each round starts in light, checks dark and goes back to light, so the next key starts from
    // the same state. Only the alpha is compared, as these brushes must be fully transparent in
    // both variants.
    for (const char *key : {"ButtonBackground", "ButtonBackgroundPointerOver", "ButtonBackgroundPressed",
                            "ButtonBorderBrush", "HomeButtonBackground"}) {
        EXPECT_EQ(qAlpha(ColorOf(key)), 0) << key;
        m_host->SetRequestedThemeVariant(ThemeVariant::Dark);
        EXPECT_EQ(qAlpha(ColorOf(key)), 0) << key;
        m_host->SetRequestedThemeVariant(ThemeVariant::Light);
    }
}

TEST_F(ApplicationResources, PaletteShadowsSharedKeysButNotWithoutVariant)
{
    // This key exists twice, as a colour in the palettes and as a brush in the shared dictionary.
    // A normal lookup finds the palette first and gives the QColor; without a variant the palettes
    // are left out and the brush appears.
    const QVariant viaApp = *m_host->FindResource("ThemeTodayDotsAnimationForegroundColor");
    EXPECT_EQ(viaApp.metaType(), QMetaType::fromType<QColor>());
    EXPECT_EQ(Argb(viaApp), 0xFFFFFFFFu);

    const QVariant noVariant = *m_host->FindResourceWithoutThemeVariant("ThemeTodayDotsAnimationForegroundColor");
    EXPECT_TRUE(qobject_cast<Brush *>(noVariant.value<QObject *>()));
    EXPECT_TRUE(m_host->FindResourceWithoutThemeVariant("ThemeAqiGoodBrush"));
    // This colour is found nowhere outside the palettes, so a lookup without a variant gives
    // nothing.
    EXPECT_FALSE(m_host->FindResourceWithoutThemeVariant("ThemeAqiGoodColor"));
    // Keys are case-sensitive: a small t at the start is another key.
    EXPECT_FALSE(m_host->FindResource("themeForegroundColor"));
}

TEST_F(ApplicationResources, FontsDictionaryHoldsTwoDeferredFamilies)
{
    const auto keys = Fonts().Keys();
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0].Name, "Inria");
    EXPECT_EQ(keys[1].Name, "OpenSans");
    EXPECT_TRUE(Fonts().IsDeferred("Inria"));
    EXPECT_TRUE(Fonts().IsDeferred("OpenSans"));
}

TEST(FontFamilySource, ParsesTheSourceTextAndAppliesTheStemRule)
{
    // The text before # is a path, split into folder, stem and extension with backslashes turned
    // into slashes; the text after it is the family name.
    const auto inria = FontFamilySource::Parse("Resources\\Fonts\\InriaSans.ttf#Inria Sans");
    EXPECT_EQ(inria.Folder, "Resources/Fonts");
    EXPECT_EQ(inria.Stem, "InriaSans");
    EXPECT_EQ(inria.Extension, ".ttf");
    EXPECT_EQ(inria.FamilyName, "Inria Sans");

    struct Case { const char *file; bool matches; };
    const Case cases[] = {
        {"InriaSans-Regular.ttf", true},
        {"InriaSans-LightItalic.ttf", true},
        {"InriaSans-Bold.TTF", true},      // extension case ignored
        {"InriaSans.ttf", true},
        {"inriasans-Regular.ttf", false},  // stem case kept
        {"InriaSans-Regular.woff2", false},
        {"OpenSans-Regular.ttf", false},
        {"Inria.ttf", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(inria.Matches(c.file), c.matches) << c.file;

    // A mixed list of two families and a text file. The Inria source picks its Regular and Bold
    // files, the Open Sans source its single one, and the result keeps the full resource paths
    // although the matching looks at file names.
    const QStringList files = {":/Resources/Fonts/InriaSans-Regular.ttf", ":/Resources/Fonts/InriaSans-Bold.ttf",
                               ":/Resources/Fonts/OpenSans-Regular.ttf", ":/Resources/Fonts/README.txt"};
    EXPECT_EQ(inria.SelectFiles(files).size(), 2);
    EXPECT_EQ(FontFamilySource::Parse("Resources\\Fonts\\OpenSans.ttf#Open Sans").SelectFiles(files),
              QStringList{":/Resources/Fonts/OpenSans-Regular.ttf"});
}
