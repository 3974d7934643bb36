// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceKey.h"
#include "ui/Resources/ThemeVariant.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Corvanel::Ui {

class ResourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An ordered map of resources. Deferred entries hold a recipe until their first lookup and
// then the value it built, so every later lookup shares that value.
class ResourceDictionary
{
public:
    using Recipe = std::function<QVariant()>;

    void Reserve(qsizetype extra);
    // Both refuse a key that is already present (ResourceError).
    void Add(const ResourceKey &key, QVariant value);
    void AddDeferred(const ResourceKey &key, Recipe recipe);

    qsizetype Count() const { return m_entries.size(); }
    QList<ResourceKey> Keys() const;
    bool ContainsKey(const ResourceKey &key) const { return m_index.contains(key); }
    bool IsDeferred(const ResourceKey &key) const;

    // This dictionary's own entries only; builds a deferred entry. A failing recipe throws
    // and stays in place.
    std::optional<QVariant> TryGetValue(const ResourceKey &key);

    void AddMergedDictionary(std::shared_ptr<ResourceDictionary> dictionary);
    const QList<std::shared_ptr<ResourceDictionary>> &MergedDictionaries() const { return m_merged; }
    void SetThemeDictionary(ThemeVariant variant, std::shared_ptr<ResourceDictionary> dictionary);
    std::shared_ptr<ResourceDictionary> ThemeDictionary(ThemeVariant variant) const;

    // Own entries; then, with a variant, the theme dictionary of that variant and then the
    // Default one; then the merged dictionaries from the last to the first. Without a variant
    // the theme dictionaries are skipped.
    std::optional<QVariant> TryGetResource(const ResourceKey &key, std::optional<ThemeVariant> variant);

private:
    struct Entry
    {
        ResourceKey Key;
        QVariant Value;
        Recipe Deferred;
    };
    void Insert(Entry entry);

    QList<Entry> m_entries;
    QHash<ResourceKey, qsizetype> m_index;
    QList<std::shared_ptr<ResourceDictionary>> m_merged;
    std::map<ThemeVariant, std::shared_ptr<ResourceDictionary>> m_themes;
};

} // namespace Corvanel::Ui
