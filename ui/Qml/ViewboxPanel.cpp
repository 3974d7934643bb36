// SPDX-License-Identifier: MIT
#include "ui/Qml/ViewboxPanel.h"

#include "ui/Panels/ViewboxLayout.h"
#include "ui/Qml/Element.h"

namespace Corvanel::Ui {

// Scales its first layout child to the panel and ignores further children. Measuring and arranging
// both start from the child's desired size and leave the arithmetic to ViewboxLayout.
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
    // PlaceChild has set an unscaled position, so it is scaled before the offset is added:
    // position 4, scale 0.5 and offset 10 give 12.
    child->setPosition(child->position() * placement.Scale + placement.Offset);
    // Signals only a real change, so repeated layout passes do not wake bindings on the factor.
    if (!qFuzzyCompare(placement.Scale, m_scale)) {
        m_scale = placement.Scale;
        emit scaleFactorChanged();
    }
}

} // namespace Corvanel::Ui
