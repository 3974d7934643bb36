// SPDX-License-Identifier: MIT
#include "ui/Qml/ControlThemeValues.h"

#include "ui/Qml/ThemeContext.h"

namespace Corvanel::Ui {

// Resolves a theme name, pseudo-classes and a target to a StyleValueSet: each setter stores its
// input, signals it, then has Update look the set up in the current ThemeContext.
ControlThemeValues::ControlThemeValues(QObject *parent) : QObject(parent)
{
}

StyleValueSet *ControlThemeValues::values() const
{
    // Until a lookup has stored a set, the context's empty one stands in for it.
    return m_set ? m_set : ThemeContext::Current().Sets().Empty();
}

void ControlThemeValues::setTheme(const QString &theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    emit themeChanged();
    Update();
}

void ControlThemeValues::setPseudoClasses(const QStringList &pseudoClasses)
{
    if (pseudoClasses == m_pseudoClasses)
        return;
    m_pseudoClasses = pseudoClasses;
    emit pseudoClassesChanged();
    Update();
}

void ControlThemeValues::setTarget(const QString &target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
    Update();
}

void ControlThemeValues::Update()
{
    if (m_theme.isEmpty())
        return;
    StyleValueSet *set = ThemeContext::Current().Sets().ForControlTheme(m_theme, m_pseudoClasses, m_target);
    // Compared by address, so bindings on values are re-evaluated only when the lookup returns
    // another object.
    if (set == m_set)
        return;
    m_set = set;
    emit valuesChanged();
}

} // namespace Corvanel::Ui
