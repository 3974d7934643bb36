// SPDX-License-Identifier: MIT
#include "ui/Qml/StyledElement.h"

#include "ui/Qml/Element.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace Corvanel::Ui {

StyledElementAttached::StyledElementAttached(QObject *item)
    : QObject(item)
    , m_item(qobject_cast<QQuickItem *>(item))
{
    connect(&m_style, &StyleValues::typeChanged, this, &StyledElementAttached::typeChanged);
    connect(&m_style, &StyleValues::classesChanged, this, &StyledElementAttached::classesChanged);
    connect(&m_style, &StyleValues::pseudoClassesChanged, this, &StyledElementAttached::pseudoClassesChanged);
    connect(&m_style, &StyleValues::valuesChanged, this, &StyledElementAttached::valuesChanged);
    connect(&m_style, &StyleValues::valuesChanged, this, &StyledElementAttached::Watch);
    if (m_item) {
        // The layout may have set an opacity before this object existed.
        m_opacityIsLocal = m_item->opacity() != 1;
        connect(m_item, &QQuickItem::opacityChanged, this, &StyledElementAttached::OnOpacityChanged);
    }
}

void StyledElementAttached::Watch()
{
    // The set changes in place with the theme variant; the element-level values follow it.
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = m_style.values();
    connect(m_watched, &StyleValueSet::Changed, this, &StyledElementAttached::Apply);
    Apply();
}

void StyledElementAttached::Apply()
{
    if (!m_item)
        return;
    const QVariantMap &values = m_style.values()->Values();
    auto *element = qobject_cast<ElementAttached *>(qmlAttachedPropertiesObject<Element>(m_item, true));
    if (element)
        element->SetStyleValues(values);
    m_styleOpacity = values.value(QStringLiteral("Opacity"), 1.0).toDouble();
    if (!m_opacityIsLocal && m_item->opacity() != m_styleOpacity) {
        m_applying = true;
        m_item->setOpacity(m_styleOpacity);
        m_applying = false;
    }
}

void StyledElementAttached::OnOpacityChanged()
{
    // An opacity that the style did not write was set by the layout; it stays.
    if (!m_applying && m_item && m_item->opacity() != m_styleOpacity)
        m_opacityIsLocal = true;
}

} // namespace Corvanel::Ui
