// SPDX-License-Identifier: MIT
#include "ui/Qml/StackPanelBase.h"

#include "ui/Panels/StackLayout.h"
#include "ui/Qml/Element.h"

#include <algorithm>

namespace Corvanel::Ui {

namespace {

// Stacks children by handing their desired sizes and visibility to StackLayout and applying the
// rectangles it returns. Measuring and arranging both build their input here, so they agree on
// sizes, and entry i always belongs to item i. A changed orientation or spacing emits
// layoutChanged, which the constructor ties to InvalidateLayout.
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
    // The available size is ignored: the children's own sizes alone decide what the stack asks
    // for.
    return StackLayout::Measure(Orientation(m_orientation), m_spacing, Children(LayoutChildren()));
}

void StackPanelBase::ArrangeContent(QSizeF size)
{
    const QList<QQuickItem *> items = LayoutChildren();
    const QList<QRectF> placed = StackLayout::Arrange(Orientation(m_orientation), m_spacing, Children(items), size);
    // Hidden items keep their entry so that the indexes match, but are left where they are.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->isVisible())
            PlaceChild(items[i], placed[i]);
}

} // namespace Corvanel::Ui
