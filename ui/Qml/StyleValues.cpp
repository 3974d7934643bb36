// SPDX-License-Identifier: MIT
#include "ui/Qml/StyleValues.h"

#include "ui/Qml/ThemeContext.h"

namespace Corvanel::Ui {

// Turns an element's type, classes, pseudo-classes and template part into a pointer to a shared
// set. Each setter stores its input, signals it and calls Update, which asks StyleValueSets for
// the matching set.
StyleValues::StyleValues(QObject *parent) : QObject(parent)
{
}

StyleValueSet *StyleValues::values() const
{
    return m_set ? m_set : ThemeContext::Current().Sets().Empty();
}

void StyleValues::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
    Update();
}

void StyleValues::setClasses(const QStringList &classes)
{
    if (classes == m_classes)
        return;
    m_classes = classes;
    emit classesChanged();
    Update();
}

void StyleValues::setTemplatePart(const QString &part)
{
    if (part == m_templatePart)
        return;
    m_templatePart = part;
    emit templatePartChanged();
    Update();
}

void StyleValues::setPseudoClasses(const QStringList &pseudoClasses)
{
    if (pseudoClasses == m_pseudoClasses)
        return;
    m_pseudoClasses = pseudoClasses;
    emit pseudoClassesChanged();
    Update();
}

void StyleValues::Update()
{
    // Inputs that arrive before the type are only stored; setType then resolves with all of them.
    if (m_type.isEmpty())
        return;
    StyleValueSet *set = ThemeContext::Current().Sets().ForStyle(m_type, m_classes, m_pseudoClasses, m_templatePart);
    // Reordered classes lead to the same shared set, so bindings on values are not disturbed.
    if (set == m_set)
        return;
    m_set = set;
    emit valuesChanged();
}

} // namespace Corvanel::Ui
