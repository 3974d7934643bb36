// SPDX-License-Identifier: MIT
#include "ui/Resources/ResourceDictionary.h"

namespace Corvanel::Ui {

// Stores resources in insertion order and finds them by key through a hash of positions. Since
// entries are only ever appended, a position in the index stays valid for the dictionary's life. A
// scoped lookup tries the own entries, then recurses into theme and merged dictionaries, and a
// deferred entry is built on the way by whichever dictionary owns it.
QString ToString(ThemeVariant variant)
{
    switch (variant) {
    case ThemeVariant::Light: return QStringLiteral("Light");
    case ThemeVariant::Dark: return QStringLiteral("Dark");
    case ThemeVariant::Default: break;
    }
    return QStringLiteral("Default");
}

void ResourceDictionary::Reserve(qsizetype extra)
{
    m_entries.reserve(m_entries.size() + extra);
    m_index.reserve(m_entries.size() + extra);
}

void ResourceDictionary::Insert(Entry entry)
{
    // Checked before anything is changed, so a refused key leaves the list and the index as they
    // were.
    if (m_index.contains(entry.Key))
        throw ResourceError("An item with the same key has already been added. Key: "
                            + entry.Key.ToString().toStdString());
    // The size before the append is the position the entry will get: the first one is indexed as
    // 0.
    m_index.insert(entry.Key, m_entries.size());
    m_entries.append(std::move(entry));
}

void ResourceDictionary::Add(const ResourceKey &key, QVariant value)
{
    Insert({key, std::move(value), {}});
}

void ResourceDictionary::AddDeferred(const ResourceKey &key, Recipe recipe)
{
    Insert({key, {}, std::move(recipe)});
}

QList<ResourceKey> ResourceDictionary::Keys() const
{
    QList<ResourceKey> keys;
    keys.reserve(m_entries.size());
    for (const auto &entry : m_entries)
        keys.append(entry.Key);
    return keys;
}

bool ResourceDictionary::IsDeferred(const ResourceKey &key) const
{
    const auto it = m_index.constFind(key);
    // False both for a key that is absent and for one whose recipe has already run.
    return it != m_index.cend() && bool(m_entries[*it].Deferred);
}

std::optional<QVariant> ResourceDictionary::TryGetValue(const ResourceKey &key)
{
    const auto it = m_index.constFind(key);
    if (it == m_index.cend())
        return std::nullopt;
    // This reference is held while the recipe runs, so a recipe must not add entries to its own
    // dictionary: growth could move the list's storage. Looking up other keys is fine.
    Entry &entry = m_entries[*it];
    if (entry.Deferred) {
        // Build first, then drop the recipe: a throwing recipe leaves the entry deferred.
        QVariant built = entry.Deferred();
        entry.Value = std::move(built);
        entry.Deferred = nullptr;
    }
    return entry.Value;
}

void ResourceDictionary::AddMergedDictionary(std::shared_ptr<ResourceDictionary> dictionary)
{
    // Must not be null, since TryGetResource dereferences each merged dictionary.
    m_merged.append(std::move(dictionary));
}

void ResourceDictionary::SetThemeDictionary(ThemeVariant variant, std::shared_ptr<ResourceDictionary> dictionary)
{
    m_themes[variant] = std::move(dictionary);
}

std::shared_ptr<ResourceDictionary> ResourceDictionary::ThemeDictionary(ThemeVariant variant) const
{
    const auto it = m_themes.find(variant);
    return it == m_themes.end() ? nullptr : it->second;
}

std::optional<QVariant> ResourceDictionary::TryGetResource(const ResourceKey &key,
                                                           std::optional<ThemeVariant> variant)
{
    if (auto own = TryGetValue(key))
        return own;
    if (variant) {
        // Light and Dark inherit from no other variant; Default is asked last.
        if (auto theme = ThemeDictionary(*variant))
            if (auto found = theme->TryGetResource(key, variant))
                return found;
        // Skipped for Default, which the step above has already asked. The original variant is
        // passed on, so dictionaries nested under Default can still choose by Light or Dark.
        if (*variant != ThemeVariant::Default)
            if (auto theme = ThemeDictionary(ThemeVariant::Default))
                if (auto found = theme->TryGetResource(key, variant))
                    return found;
    }
    for (auto it = m_merged.crbegin(); it != m_merged.crend(); ++it)
        if (auto found = (*it)->TryGetResource(key, variant))
            return found;
    return std::nullopt;
}

} // namespace Corvanel::Ui
