// SPDX-License-Identifier: MIT
#include "ui/Qml/StackPanelBase.h"

#include "ui/Panels/StackLayout.h"
#include "ui/Panels/ViewboxLayout.h"
#include "ui/Qml/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvanel::Ui {

namespace {

QList<StackLayout::Child> Children(const QList<QQuickItem *> &items)
{
    QList<StackLayout::Child> children;
    for (QQuickItem *item : items)
        children.append({Element::LayoutOf(item).DesiredSize(PanelBase::ContentSize(item)), item->isVisible()});
    return children;
}

} // namespace

StackPanelBase::StackPanelBase(QQuickItem *parent) : PanelBase(parent)
{
    connect(this, &StackPanelBase::layoutChanged, this, &StackPanelBase::InvalidateLayout);
}

void StackPanelBase::setOrientation(int orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    emit layoutChanged();
}

void StackPanelBase::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit layoutChanged();
}

QSizeF StackPanelBase::MeasureContent(QSizeF)
{
    return StackLayout::Measure(Orientation(m_orientation), m_spacing, Children(LayoutChildren()));
}

void StackPanelBase::ArrangeContent(QSizeF size)
{
    const QList<QQuickItem *> items = LayoutChildren();
    const QList<QRectF> placed = StackLayout::Arrange(Orientation(m_orientation), m_spacing, Children(items), size);
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->isVisible())
            PlaceChild(items[i], placed[i]);
}

ViewboxPanel::ViewboxPanel(QQuickItem *parent) : PanelBase(parent) {}

QSizeF ViewboxPanel::MeasureContent(QSizeF available)
{
    const QList<QQuickItem *> items = LayoutChildren();
    if (items.isEmpty())
        return {0, 0};
    const QSizeF child = Element::LayoutOf(items.front()).DesiredSize(ContentSize(items.front()));
    return ViewboxLayout::Measure(child, available);
}

void ViewboxPanel::ArrangeContent(QSizeF size)
{
    const QList<QQuickItem *> items = LayoutChildren();
    if (items.isEmpty())
        return;
    QQuickItem *child = items.front();
    const QSizeF desired = Element::LayoutOf(child).DesiredSize(ContentSize(child));
    const auto placement = ViewboxLayout::Arrange(desired, size);
    // The child is laid out at its desired size, then scaled about its top-left corner.
    child->setTransformOrigin(QQuickItem::TopLeft);
    PlaceChild(child, QRectF(QPointF(0, 0), desired));
    child->setScale(placement.Scale);
    child->setPosition(child->position() * placement.Scale + placement.Offset);
    if (!qFuzzyCompare(placement.Scale, m_scale)) {
        m_scale = placement.Scale;
        emit scaleFactorChanged();
    }
}

BorderPanel::BorderPanel(QQuickItem *parent) : PanelBase(parent)
{
    connect(this, &BorderPanel::layoutChanged, this, &BorderPanel::InvalidateLayout);
}

QVariant BorderPanel::padding() const
{
    return m_padding.ToList();
}

void BorderPanel::setPadding(const QVariant &padding)
{
    const Thickness p = Thickness::FromVariant(padding);
    if (p == m_padding)
        return;
    m_padding = p;
    emit layoutChanged();
}

void BorderPanel::setBorderWidth(qreal width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    emit layoutChanged();
}

void BorderPanel::setDecoration(QQuickItem *item)
{
    if (item == m_decoration)
        return;
    m_decoration = item;
    AddDecoration(item);
    emit decorationChanged();
}

Thickness BorderPanel::Inner() const
{
    return {m_padding.Left + m_borderWidth, m_padding.Top + m_borderWidth, m_padding.Right + m_borderWidth,
            m_padding.Bottom + m_borderWidth};
}

QSizeF BorderPanel::MeasureContent(QSizeF)
{
    const Thickness inner = Inner();
    QSizeF content(0, 0);
    for (QQuickItem *child : LayoutChildren())
        if (child->isVisible()) {
            const QSizeF d = Element::LayoutOf(child).DesiredSize(ContentSize(child));
            content = content.expandedTo(d);
        }
    return {content.width() + inner.Horizontal(), content.height() + inner.Vertical()};
}

void BorderPanel::ArrangeContent(QSizeF size)
{
    const Thickness inner = Inner();
    const QRectF slot(inner.Left, inner.Top, std::max(0.0, size.width() - inner.Horizontal()),
                      std::max(0.0, size.height() - inner.Vertical()));
    for (QQuickItem *child : LayoutChildren())
        PlaceChild(child, slot);
}

} // namespace Corvanel::Ui
