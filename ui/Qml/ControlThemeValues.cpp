// SPDX-License-Identifier: MIT
#include "ui/Qml/ControlThemeValues.h"

#include "ui/Qml/ThemeContext.h"

namespace Corvanel::Ui {

ControlThemeValues::ControlThemeValues(QObject *parent) : QObject(parent)
{
    connect(&ThemeContext::Current().Signals(), &ThemeSignals::Changed, this, &ControlThemeValues::Update);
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
    ThemeContext &context = ThemeContext::Current();
    QVariantMap values = context.ForQml(context.Themes().Resolve(m_theme, m_pseudoClasses, m_target));
    if (values == m_values)
        return;
    m_values = std::move(values);
    emit valuesChanged();
}

} // namespace Corvanel::Ui
