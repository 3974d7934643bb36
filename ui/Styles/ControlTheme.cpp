// SPDX-License-Identifier: MIT
#include "ui/Styles/ControlTheme.h"

#include <QSet>

namespace Corvanel::Ui {

namespace {

// Works out what a control theme sets on a target by layering setters into one map, where a later
// setter replaces an earlier one. Resolve walks the theme's ancestry from the base down, passes
// plain setters and then matching state styles through this function, and keeps the result by key,
// states and target.
void Apply(ResolvedStyle &resolved, const QList<StyleSetter> &setters)
{
    for (const StyleSetter &setter : setters) {
        QVariant value = setter.Value;
        // A dynamic resource that is missing leaves the value this setter would replace.
        if (value.metaType() == QMetaType::fromType<DynamicResourceRef>()) {
            auto reference = value.value<DynamicResourceRef>();
            // Has to be read before the insert below overwrites it. Two references in a row nest:
            // the second falls back to the first, which falls back to the value beneath.
            reference.Fallback = resolved.value(setter.Property);
            value = QVariant::fromValue(std::move(reference));
        }
        resolved.insert(setter.Property, std::move(value));
    }
}

} // namespace

ControlThemeSet::ControlThemeSet(const QList<ControlTheme> &themes)
{
    for (const ControlTheme &theme : themes)
        m_themes.insert(theme.Key, theme);
}

const ControlTheme *ControlThemeSet::Find(const QString &key) const
{
    const auto it = m_themes.constFind(key);
    return it == m_themes.cend() ? nullptr : &*it;
}

// Prepending puts the base first, so derived setters win. The seen set ends a loop: A based on B
// based on A gives B, A.
QList<const ControlTheme *> ControlThemeSet::Chain(const QString &key) const
{
    QList<const ControlTheme *> chain;
    QSet<QString> seen;
    for (const ControlTheme *theme = Find(key); theme && !seen.contains(theme->Key); theme = Find(theme->BasedOn)) {
        seen.insert(theme->Key);
        chain.prepend(theme);
    }
    return chain;
}

const ResolvedStyle &ControlThemeSet::Resolve(const QString &key, const QStringList &pseudoClasses,
                                              const QString &target)
{
    QStringList states = pseudoClasses;
    // Sorting lets "pressed pointerover" and "pointerover pressed" share one cache entry.
    states.sort();
    states.removeDuplicates();
    const QString cacheKey = key + u'|' + states.join(u' ') + u'|' + target;
    if (const auto it = m_cache.constFind(cacheKey); it != m_cache.cend())
        return *it;

    const QSet<QString> active(states.cbegin(), states.cend());
    const QList<const ControlTheme *> chain = Chain(key);
    ResolvedStyle resolved;
    if (target.isEmpty())
        for (const ControlTheme *theme : chain)
            Apply(resolved, theme->Setters);
    for (const ControlTheme *theme : chain)
        for (const ControlStateStyle &state : theme->States) {
            if (state.Target != target)
                continue;
            bool holds = true;
            for (const QString &condition : state.Condition)
                holds = holds && active.contains(condition);
            if (holds)
                Apply(resolved, state.Setters);
        }
    // The reference points into the cache, and a later insert may move entries, so copy the result
    // before resolving again.
    return *m_cache.insert(cacheKey, std::move(resolved));
}

} // namespace Corvanel::Ui
