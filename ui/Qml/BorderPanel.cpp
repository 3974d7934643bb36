// SPDX-License-Identifier: MIT
#include "ui/Qml/BorderPanel.h"

#include "ui/Qml/Element.h"

#include <algorithm>

namespace Corvanel::Ui {

// Lays out children inside a padding and a border width. The padding and width setters emit
// layoutChanged, connected here to InvalidateLayout; MeasureContent and ArrangeContent both take
// their insets from Inner, so the size asked for and the slot handed out agree. Children all get
// the same slot, so several of them overlap.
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
    // Comparing after conversion means that a differently written but equal padding causes no new
    // layout.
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
    // Stored before the signal, so that handlers already read the new item. layoutChanged is not
    // emitted here.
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
            // Width and height grow independently: children of 100 by 20 and 40 by 60 need 100 by
            // 60 before the insets.
            content = content.expandedTo(d);
        }
    return {content.width() + inner.Horizontal(), content.height() + inner.Vertical()};
}

void BorderPanel::ArrangeContent(QSizeF size)
{
    const Thickness inner = Inner();
    // Insets larger than the panel give a slot of zero size, not a negative one.
    const QRectF slot(inner.Left, inner.Top, std::max(0.0, size.width() - inner.Horizontal()),
                      std::max(0.0, size.height() - inner.Vertical()));
    for (QQuickItem *child : LayoutChildren())
        PlaceChild(child, slot);
}

} // namespace Corvanel::Ui
