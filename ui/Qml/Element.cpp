// SPDX-License-Identifier: MIT
#include "ui/Qml/Element.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>

namespace Corvanel::Ui {

void ElementAttached::Set(double &field, double value)
{
    if (field == value || (std::isnan(field) && std::isnan(value)))
        return;
    field = value;
    emit changed();
}

void ElementAttached::setMargin(const QVariant &v)
{
    const Thickness margin = Thickness::FromVariant(v);
    if (margin == m_layout.Margin)
        return;
    m_layout.Margin = margin;
    emit changed();
}

void ElementAttached::setHorizontalAlignment(int v)
{
    const auto a = Alignment(std::clamp(v, 0, 3));
    if (a == m_layout.Horizontal)
        return;
    m_layout.Horizontal = a;
    emit changed();
}

void ElementAttached::setVerticalAlignment(int v)
{
    const auto a = Alignment(std::clamp(v, 0, 3));
    if (a == m_layout.Vertical)
        return;
    m_layout.Vertical = a;
    emit changed();
}

ElementAttached *Element::Of(const QQuickItem *item)
{
    return qobject_cast<ElementAttached *>(qmlAttachedPropertiesObject<Element>(item, false));
}

ElementLayout Element::LayoutOf(const QQuickItem *item)
{
    const ElementAttached *attached = Of(item);
    return attached ? attached->Layout() : ElementLayout{};
}

} // namespace Corvanel::Ui
