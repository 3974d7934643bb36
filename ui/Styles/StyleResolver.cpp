// SPDX-License-Identifier: MIT
#include "ui/Styles/StyleResolver.h"

#include <QSet>

namespace Corvanel::Ui {

namespace {

// Merges the setters of the styles that match an element into one property map and keeps that map
// in a cache. Resolve sorts the class and pseudo-class lists and drops duplicates first, so "b a
// b" and "a b" share an entry, then ranks each style and applies the setters in two passes.
// AddStyles releases the cached maps, so a reference from an earlier Resolve must not be used
// after it.
QStringList Normalised(QStringList names)
{
    names.sort();
    names.removeDuplicates();
    return names;
}

// An empty `required` list is met by any set, which lets a selector without classes match on its
// type alone.
bool Contains(const QSet<QString> &set, const QStringList &required)
{
    for (const QString &name : required)
        if (!set.contains(name))
            return false;
    return true;
}

} // namespace

void StyleResolver::AddStyles(const StyleSheet &styles)
{
    m_styles.append(styles);
    m_cache.clear();
    ++m_generation;
}

bool StyleResolver::NamesClass(const QString &controlType, const QString &className) const
{
    for (const Style &style : m_styles)
        for (const StyleSelector &selector : style.Selectors)
            if ((controlType.isEmpty() || selector.Type == controlType) && selector.Classes.contains(className))
                return true;
    return false;
}

const ResolvedStyle &StyleResolver::Resolve(const QString &controlType, const QStringList &classes,
                                            const QStringList &pseudoClasses, const QString &templatePart)
{
    const QStringList classList = Normalised(classes);
    const QStringList pseudoList = Normalised(pseudoClasses);
    const QString cacheKey = controlType + u'|' + classList.join(u' ') + u'|' + pseudoList.join(u' ') + u'|'
                           + templatePart;
    if (const auto it = m_cache.constFind(cacheKey); it != m_cache.cend())
        return **it;

    const QSet<QString> classSet(classList.cbegin(), classList.cend());
    const QSet<QString> pseudoSet(pseudoList.cbegin(), pseudoList.cend());
    // 0: no match; 1: type-only match; 2: triggered match.
    auto rank = [&](const Style &style) {
        int best = 0;
        // A style counts once, by its best selector, so its setters are applied in just one of the
        // two passes.
        for (const StyleSelector &s : style.Selectors) {
            if (s.Type != controlType || s.TemplatePart != templatePart || !Contains(classSet, s.Classes)
                || !Contains(pseudoSet, s.PseudoClasses))
                continue;
            best = std::max(best, s.IsTriggered() ? 2 : 1);
        }
        return best;
    };

    auto resolved = std::make_shared<ResolvedStyle>();
    // Later inserts overwrite earlier ones. If a triggered style sets a property to 2 and a
    // type-only style further down sets it to 1, pass 1 stores 1 and pass 2 replaces it with 2.
    for (int pass = 1; pass <= 2; ++pass)
        for (const Style &style : m_styles)
            if (rank(style) == pass)
                for (const StyleSetter &setter : style.Setters) {
                    QVariant value = setter.Value;
                    if (value.metaType() == QMetaType::fromType<DynamicResourceRef>()) {
                        auto reference = value.value<DynamicResourceRef>();
                        // Read before the insert below replaces it: the reference keeps the value
                        // that lower precedence gave, or an invalid QVariant when there was none.
                        reference.Fallback = resolved->value(setter.Property);
                        value = QVariant::fromValue(std::move(reference));
                    }
                    resolved->insert(setter.Property, std::move(value));
                }
    return **m_cache.insert(cacheKey, std::move(resolved));
}

} // namespace Corvanel::Ui
