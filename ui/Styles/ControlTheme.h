// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Styles/Style.h"
#include "ui/Styles/StyleResolver.h"

#include <QHash>

namespace Corvanel::Ui {

// A state style of a control theme: while the control has every pseudo-class of Condition,
// its setters apply to Target, the control itself (empty) or a named element of the theme's
// template. A property condition (a read-only text box) is fed to it as a pseudo-class.
struct ControlStateStyle
{
    QStringList Condition;
    QString Target;
    QList<StyleSetter> Setters;
};

// A control theme as data: a target type, an optional base theme whose setters and state
// styles come first, plain setters for the control, and ordered state styles.
struct ControlTheme
{
    QString Key;
    QString TargetType;
    QString BasedOn;
    QList<StyleSetter> Setters;
    QList<ControlStateStyle> States;
};

// The control themes by key. Resolve gives what the theme sets on one target in one state:
// for the control, its plain setters with the active state styles over them (a state style
// outranks every plain setter, base or own); for a template element, only the state styles
// that target it. Between active state styles the later wins, the base's coming first. What
// a template binds on its own elements sits between the two, so a template element reads the
// state values first and falls back to its own binding. Results are cached.
class ControlThemeSet
{
public:
    ControlThemeSet() = default;
    explicit ControlThemeSet(const QList<ControlTheme> &themes);

    const ControlTheme *Find(const QString &key) const;
    // A key without a theme gives nothing; a base key without a theme is skipped.
    const ResolvedStyle &Resolve(const QString &key, const QStringList &pseudoClasses, const QString &target = {});

private:
    QList<const ControlTheme *> Chain(const QString &key) const;

    QHash<QString, ControlTheme> m_themes;
    QHash<QString, ResolvedStyle> m_cache;
};

} // namespace Corvanel::Ui
