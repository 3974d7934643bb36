// SPDX-License-Identifier: MIT
#include "app/Controls/BottomLastStackPanel.h"

#include "app/Controls/BottomLastStackLayout.h"
#include "ui/Qml/Element.h"

namespace Corvanel::Weather::Controls {

namespace {

// Connects the panel's layout passes to the arithmetic of BottomLastStackLayout. Both passes take
// the visible children, ask for their desired sizes and hand those over with the spacing and
// margin. Setting either property invalidates the layout before its change signal goes out. Hidden
// children take no room, so the last visible child is the one pinned to the bottom.
QList<QQuickItem *> Visible(const QList<QQuickItem *> &items)
{
    QList<QQuickItem *> visible;
    for (QQuickItem *item : items)
        if (item->isVisible())
            visible.append(item);
    return visible;
}

QList<QSizeF> Desired(const QList<QQuickItem *> &items)
{
    QList<QSizeF> sizes;
    for (QQuickItem *item : items)
        sizes.append(Corvanel::Ui::Element::LayoutOf(item).DesiredSize(Corvanel::Ui::PanelBase::ContentSize(item)));
    return sizes;
}

} // namespace

BottomLastStackPanel::BottomLastStackPanel(QQuickItem *parent)
    : PanelBase(parent), m_bottomMargin(BottomLastStackLayout::DefaultBottomMargin)
{
}

void BottomLastStackPanel::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    InvalidateLayout();
    emit spacingChanged();
}

void BottomLastStackPanel::setBottomMargin(qreal margin)
{
    if (margin == m_bottomMargin)
        return;
    m_bottomMargin = margin;
    InvalidateLayout();
    emit bottomMarginChanged();
}

// The offered size is ignored: the result depends on the children, the spacing and the margin
// alone.
QSizeF BottomLastStackPanel::MeasureContent(QSizeF)
{
    return BottomLastStackLayout::Measure(Desired(Visible(LayoutChildren())), m_spacing, m_bottomMargin);
}

void BottomLastStackPanel::ArrangeContent(QSizeF size)
{
    // The filtered list is kept because Arrange returns one rectangle per size in the same order,
    // so index i means the same child in both lists.
    const QList<QQuickItem *> items = Visible(LayoutChildren());
    const QList<QRectF> placed = BottomLastStackLayout::Arrange(Desired(items), m_spacing, m_bottomMargin, size);
    for (qsizetype i = 0; i < items.size(); ++i)
        PlaceChild(items[i], placed[i]);
}

} // namespace Corvanel::Weather::Controls
