// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/StyleValueSet.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <unordered_map>

namespace Corvanel::Ui {

class ThemeContext;

// The shared value sets: one per element type, classes, pseudo-classes and template part of
// the style list, and one per control theme, state and target. Each is resolved when first
// asked for and again, in place, when the theme context announces a change or styles were
// added. A class that no style of the type names, and a control theme that does not exist,
// are reported once each.
class StyleValueSets
{
public:
    explicit StyleValueSets(ThemeContext &context) : m_context(context) {}
    StyleValueSets(const StyleValueSets &) = delete;
    StyleValueSets &operator=(const StyleValueSets &) = delete;

    StyleValueSet *ForStyle(const QString &type, const QStringList &classes, const QStringList &pseudoClasses,
                            const QString &templatePart);
    StyleValueSet *ForControlTheme(const QString &theme, const QStringList &pseudoClasses, const QString &target);
    // What an element without a type or theme reads: nothing set.
    StyleValueSet *Empty();

    // Resolves every set again.
    void Refresh();

private:
    struct Entry
    {
        std::unique_ptr<StyleValueSet> Set;
        std::function<QVariantMap()> Resolve;
    };
    StyleValueSet *Find(const QString &key, std::function<QVariantMap()> resolve);
    void RefreshIfStylesWereAdded();

    ThemeContext &m_context;
    std::unordered_map<QString, Entry> m_sets;
    std::unique_ptr<StyleValueSet> m_empty;
    int m_generation = -1;
};

} // namespace Corvanel::Ui
