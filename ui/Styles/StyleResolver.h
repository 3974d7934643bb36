// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Styles/Style.h"

#include <QHash>

#include <memory>

namespace Corvanel::Ui {

// The values that styles give one property each, for an element of a type with a set of
// classes and pseudo-classes.
using ResolvedStyle = QHash<QString, QVariant>;

// Applies the toolkit's precedence: a type in a selector matches exactly that type; styles
// with a class or pseudo-class win over type-only styles whatever their order; among styles
// of one rank the later wins per property. Values set on the element itself (which outrank
// every style) are the caller's. Results are cached per type, class set and pseudo-classes.
class StyleResolver
{
public:
    StyleResolver() = default;
    explicit StyleResolver(StyleSheet styles) : m_styles(std::move(styles)) {}

    // Appends a later sheet of the style list.
    void AddStyles(const StyleSheet &styles);

    // templatePart empty: the element itself; otherwise the type of a part inside the
    // template of an element of controlType.
    const ResolvedStyle &Resolve(const QString &controlType, const QStringList &classes,
                                 const QStringList &pseudoClasses = {}, const QString &templatePart = {});

    // Whether a selector of that control type (empty: of any type) names the class. A class
    // that none names styles nothing, which is most likely a misspelling.
    bool NamesClass(const QString &controlType, const QString &className) const;
    // Changes whenever styles are added, so that users of earlier results can tell.
    int Generation() const { return m_generation; }

    qsizetype CacheSize() const { return m_cache.size(); }

private:
    QList<Style> m_styles;
    int m_generation = 0;
    QHash<QString, std::shared_ptr<const ResolvedStyle>> m_cache;
};

} // namespace Corvanel::Ui
