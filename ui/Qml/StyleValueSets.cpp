// SPDX-License-Identifier: MIT
#include "ui/Qml/StyleValueSets.h"

#include "ui/Qml/ThemeContext.h"
#include "ui/Qml/ThemeLog.h"

#include <QJSEngine>

#include <vector>

namespace Corvanel::Ui {

namespace {

// Keeps one shared StyleValueSet per distinct request. ForStyle and ForControlTheme turn their
// arguments into a text key and return the set stored under it, or have Find resolve a new one and
// store it with the function that resolved it. Refresh runs those functions again and writes into
// the same sets, so pointers handed out earlier stay valid. Name lists are sorted and stripped of
// repeats first, so {b, a, b} and {a, b} share a set.
QStringList Normalised(QStringList names)
{
    names.sort();
    names.removeDuplicates();
    return names;
}

std::unique_ptr<StyleValueSet> NewSet()
{
    auto set = std::make_unique<StyleValueSet>();
    // Read by every engine; owned here.
    QJSEngine::setObjectOwnership(set.get(), QJSEngine::CppOwnership);
    return set;
}

} // namespace

StyleValueSet *StyleValueSets::ForStyle(const QString &type, const QStringList &classes,
                                        const QStringList &pseudoClasses, const QString &templatePart)
{
    if (type.isEmpty())
        return Empty();
    // Must come before the lookup: a set found by key is returned unresolved, so it would still
    // hold values from before the added styles.
    RefreshIfStylesWereAdded();
    const QStringList classList = Normalised(classes);
    const QStringList pseudoList = Normalised(pseudoClasses);
    // Type Border with classes {b, a} and nothing else gives "style|Border|a b||". The first word
    // keeps it apart from the theme keys in the same map.
    const QString key = QStringLiteral("style|") + type + u'|' + classList.join(u' ') + u'|' + pseudoList.join(u' ') + u'|'
                      + templatePart;
    if (const auto it = m_sets.find(key); it != m_sets.end())
        return it->second.Set.get();
    for (const QString &name : classList)
        if (!m_context.Styles().NamesClass(type, name) && m_context.FirstReport(QStringLiteral("class|") + type + u'|' + name))
            qCWarning(lcTheme, "No style of '%s' names the class '%s'.", qPrintable(type), qPrintable(name));
    ThemeContext &context = m_context;
    // The function is stored and runs again in Refresh, after the arguments are gone, so it
    // captures copies of them.
    return Find(key, [&context, type, classList, pseudoList, templatePart] {
        return context.ForQml(context.Styles().Resolve(type, classList, pseudoList, templatePart));
    });
}

StyleValueSet *StyleValueSets::ForControlTheme(const QString &theme, const QStringList &pseudoClasses,
                                               const QString &target)
{
    if (theme.isEmpty())
        return Empty();
    const QStringList pseudoList = Normalised(pseudoClasses);
    const QString key = QStringLiteral("theme|") + theme + u'|' + pseudoList.join(u' ') + u'|' + target;
    if (const auto it = m_sets.find(key); it != m_sets.end())
        return it->second.Set.get();
    if (!m_context.Themes().Find(theme) && m_context.FirstReport(QStringLiteral("theme|") + theme))
        qCWarning(lcTheme, "Control theme '%s' not found.", qPrintable(theme));
    ThemeContext &context = m_context;
    return Find(key, [&context, theme, pseudoList, target] {
        return context.ForQml(context.Themes().Resolve(theme, pseudoList, target));
    });
}

// This set is not in m_sets, so Refresh never fills it.
StyleValueSet *StyleValueSets::Empty()
{
    if (!m_empty)
        m_empty = NewSet();
    return m_empty.get();
}

StyleValueSet *StyleValueSets::Find(const QString &key, std::function<QVariantMap()> resolve)
{
    Entry entry{NewSet(), std::move(resolve)};
    entry.Set->SetValues(entry.Resolve());
    return m_sets.emplace(key, std::move(entry)).first->second.Set.get();
}

void StyleValueSets::Refresh()
{
    // Recorded before any set changes: a ForStyle call made from a change handler then sees the
    // current generation and does not start a nested Refresh.
    m_generation = m_context.Styles().Generation();
    // A binding that follows a set may ask for new ones meanwhile; entries stay where they are.
    std::vector<Entry *> entries;
    entries.reserve(m_sets.size());
    // Pointers to map entries survive a rehash, iterators do not, so the loop that runs handlers
    // walks the pointers.
    for (auto &[key, entry] : m_sets)
        entries.push_back(&entry);
    for (Entry *entry : entries)
        entry->Set->SetValues(entry->Resolve());
}

void StyleValueSets::RefreshIfStylesWereAdded()
{
    if (m_context.Styles().Generation() != m_generation)
        Refresh();
}

} // namespace Corvanel::Ui
