// SPDX-License-Identifier: MIT
#include "ui/Resources/ResourceDictionary.h"

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

namespace {

// Checks a keyed resource store: its own entries, recipes built on demand, dictionaries per theme
// variant and merged dictionaries. A lookup tries the own entries, then the requested variant's
// dictionary, then the default variant's, then the merged ones from last to first. Dict builds the
// nested dictionaries from key and number pairs, and Find turns a lookup into a plain number, so a
// table can state which source answered.
std::shared_ptr<ResourceDictionary> Dict(std::initializer_list<std::pair<const char *, int>> entries)
{
    auto d = std::make_shared<ResourceDictionary>();
    for (const auto &[key, value] : entries)
        d->Add(key, value);
    return d;
}

// A miss becomes -1, so test entries must not use -1 as a value.
int Find(ResourceDictionary &d, const char *key, std::optional<ThemeVariant> variant)
{
    const auto found = d.TryGetResource(key, variant);
    return found ? found->toInt() : -1;
}

} // namespace

TEST(ResourceDictionary, KeepsInsertionOrderAndRefusesDuplicateKeys)
{
    ResourceDictionary d;
    d.Add("B", 1);
    d.AddDeferred("A", [] { return QVariant(2); });
    // A type key and a string key with the same name are different keys, so this is no duplicate
    // of the deferred "A".
    d.Add(ResourceKey::Type("A"), 3);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Keys()[0].Name, "B");
    EXPECT_EQ(d.Keys()[1].Name, "A");
    EXPECT_TRUE(d.Keys()[2].IsType);
    EXPECT_THROW(d.Add("B", 4), ResourceError);
    // A deferred entry reserves its key before it is built, so a second recipe for it is refused
    // as well. Neither failed call may change the count checked next.
    EXPECT_THROW(d.AddDeferred("A", [] { return QVariant(); }), ResourceError);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.TryGetValue(ResourceKey::Type("A"))->toInt(), 3);
    EXPECT_EQ(d.TryGetValue("A")->toInt(), 2);
}

TEST(ResourceDictionary, KeysAreCaseSensitive)
{
    ResourceDictionary d;
    d.Add("ThemeForegroundColor", 1);
    EXPECT_FALSE(d.TryGetValue("themeForegroundColor"));
    EXPECT_FALSE(d.TryGetValue("ThemeForegroundcolor"));
    EXPECT_TRUE(d.TryGetValue("ThemeForegroundColor"));
}

TEST(ResourceDictionary, DeferredEntryIsBuiltOnceAtFirstLookupAndShared)
{
    ResourceDictionary d;
    int builds = 0;
    // The counter is captured by reference and must outlive the dictionary's use of the recipe. It
    // shows when the recipe runs: not on adding, once on the first lookup, and not on the second.
    d.AddDeferred("Shared", [&builds] {
        ++builds;
        return QVariant::fromValue(std::make_shared<int>(builds));
    });
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(d.IsDeferred("Shared"));
    const auto first = d.TryGetValue("Shared")->value<std::shared_ptr<int>>();
    const auto second = d.TryGetValue("Shared")->value<std::shared_ptr<int>>();
    EXPECT_EQ(builds, 1);
    // Equal pointers prove that both lookups share one object; equal numbers alone would not.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_FALSE(d.IsDeferred("Shared"));
}

TEST(ResourceDictionary, FailingRecipeThrowsAndStaysDeferred)
{
    ResourceDictionary d;
    int calls = 0;
    // Throws on the first call only, so the second lookup can succeed only if the failure was not
    // stored and the recipe was kept.
    d.AddDeferred("Image", [&calls]() -> QVariant {
        if (++calls == 1)
            throw ResourceError("Specified cast is not valid.");
        return 7;
    });
    EXPECT_THROW(d.TryGetValue("Image"), ResourceError);
    EXPECT_TRUE(d.IsDeferred("Image"));
    EXPECT_EQ(d.TryGetValue("Image")->toInt(), 7);
}

TEST(ResourceDictionary, LookupOrderOwnThemeDefaultThenMergedLastToFirst)
{
    ResourceDictionary app;
    app.Add("Own", 1);
    // The numbers identify the source. "Shadowed" under Light is missing from the Light
    // dictionary, so the default's 9 answers before the merged 7; with no variant both theme
    // dictionaries are skipped and 7 wins.
    app.SetThemeDictionary(ThemeVariant::Dark, Dict({{"Own", 10}, {"Theme", 2}, {"Shadowed", 2}}));
    app.SetThemeDictionary(ThemeVariant::Light, Dict({{"Theme", 3}}));
    app.SetThemeDictionary(ThemeVariant::Default, Dict({{"Theme", 9}, {"DefaultOnly", 4}, {"Shadowed", 9}}));
    app.AddMergedDictionary(Dict({{"Merged", 5}, {"Shadowed", 5}, {"First", 6}}));
    app.AddMergedDictionary(Dict({{"Merged", 7}, {"Shadowed", 7}}));

    struct Case { const char *key; std::optional<ThemeVariant> variant; int expected; };
    const Case cases[] = {
        {"Own", ThemeVariant::Dark, 1},          // own entries first
        {"Theme", ThemeVariant::Dark, 2},        // then the actual variant's dictionary
        {"Theme", ThemeVariant::Light, 3},
        {"DefaultOnly", ThemeVariant::Dark, 4},  // then the default variant's
        {"Shadowed", ThemeVariant::Dark, 2},     // a theme key shadows a merged one
        {"Shadowed", ThemeVariant::Light, 9},
        {"Merged", ThemeVariant::Dark, 7},       // merged: the last one first
        {"First", ThemeVariant::Dark, 6},
        {"Theme", std::nullopt, -1},             // without a variant no theme dictionary answers
        {"Shadowed", std::nullopt, 7},
        {"Missing", ThemeVariant::Dark, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Find(app, c.key, c.variant), c.expected) << c.key;
}

TEST(ResourceDictionary, MergedDictionariesOfAThemeDictionaryAnswerForIt)
{
    ResourceDictionary app;
    auto holder = std::make_shared<ResourceDictionary>();
    // The holder has no entries of its own, so the key is found only if the lookup goes on into
    // its merged dictionaries. Light finds nothing, as there is neither a Light nor a default
    // dictionary.
    holder->AddMergedDictionary(Dict({{"ThemeForegroundColor", 1}}));
    app.SetThemeDictionary(ThemeVariant::Dark, holder);
    EXPECT_EQ(Find(app, "ThemeForegroundColor", ThemeVariant::Dark), 1);
    EXPECT_EQ(Find(app, "ThemeForegroundColor", ThemeVariant::Light), -1);
}
