// SPDX-License-Identifier: MIT
#include "ui/Qml/StyleValues.h"

#include "ui/Qml/ThemeContext.h"

namespace Corvanel::Ui {

StyleValues::StyleValues(QObject *parent) : QObject(parent)
{
    connect(&ThemeContext::Current().Signals(), &ThemeSignals::Changed, this, &StyleValues::Update);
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
    if (m_type.isEmpty())
        return;
    ThemeContext &context = ThemeContext::Current();
    QVariantMap values = context.ForQml(context.Styles().Resolve(m_type, m_classes, m_pseudoClasses, m_templatePart));
    if (values == m_values)
        return;
    m_values = std::move(values);
    emit valuesChanged();
}

} // namespace Corvanel::Ui
