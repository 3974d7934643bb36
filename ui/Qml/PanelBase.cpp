// SPDX-License-Identifier: MIT
#include "ui/Qml/PanelBase.h"

#include "ui/Qml/Element.h"

#include <QQmlEngine>

#include <cmath>
#include <limits>

namespace Corvanel::Ui {

// Turns changes in a panel's children into a new implicit size and a scheduled layout pass. Child
// additions and removals, and the signals connected in Watch, all end in InvalidateLayout, which
// measures at once through MeasureContent and asks for a polish. updatePolish then hands the
// actual size to the subclass's ArrangeContent. A resize of the panel only repeats the arranging.
PanelBase::PanelBase(QQuickItem *parent) : QQuickItem(parent) {}

PanelBase::~PanelBase()
{
    // The base destructor unparents the children, which changes the visibility of those under a
    // hidden panel; their signals must not reach a panel whose layout is already gone.
    for (QQuickItem *child : childItems()) {
        disconnect(child, nullptr, this, nullptr);
        if (auto *attached = Element::Of(child))
            disconnect(attached, nullptr, this, nullptr);
    }
}

QList<QQuickItem *> PanelBase::LayoutChildren() const
{
    // Hidden children stay in the list, in child order; a subclass that skips them has to check
    // visibility itself.
    QList<QQuickItem *> children;
    for (QQuickItem *child : childItems())
        if (!m_decorations.contains(child))
            children.append(child);
    return children;
}

QSizeF PanelBase::ContentSize(const QQuickItem *item)
{
    return {item->implicitWidth(), item->implicitHeight()};
}

void PanelBase::PlaceChild(QQuickItem *child, const QRectF &slot)
{
    // The slot and the child's content size go in, the final rectangle comes out. Watch listens to
    // implicit sizes, not actual ones, so the size set here is not itself a trigger for another
    // layout.
    const QRectF placed = Element::LayoutOf(child).Place(slot, ContentSize(child));
    child->setPosition(placed.topLeft());
    child->setSize(placed.size());
}

void PanelBase::AddDecoration(QQuickItem *item)
{
    if (!item)
        return;
    // Recorded before the parent is set: setParentItem reports the new child to itemChange at
    // once, and the measuring done there must already leave this item out.
    m_decorations.insert(item);
    item->setParentItem(this);
    // A negative z puts the item behind the panel's other children at the default z.
    item->setZ(-1);
    InvalidateLayout();
}

void PanelBase::InvalidateLayout()
{
    // The implicit size is updated immediately because an enclosing panel measures from it; the
    // arranging waits for the polish, which merges several requests into one pass.
    UpdateImplicitSize();
    polish();
}

void PanelBase::Watch(QQuickItem *child)
{
    // Passing true creates the attached object if the child has none yet, so Element properties
    // set later are noticed too.
    auto *attached = qobject_cast<ElementAttached *>(qmlAttachedPropertiesObject<Element>(child, true));
    if (attached)
        connect(attached, &ElementAttached::changed, this, &PanelBase::InvalidateLayout, Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitWidthChanged, this, &PanelBase::InvalidateLayout, Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitHeightChanged, this, &PanelBase::InvalidateLayout, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &PanelBase::InvalidateLayout, Qt::UniqueConnection);
}

void PanelBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        Watch(value.item);
        InvalidateLayout();
    } else if (change == ItemChildRemovedChange) {
        // A child being destroyed arrives here as well, since the QQuickItem destructor unparents
        // it.
        disconnect(value.item, nullptr, this, nullptr);
        if (auto *attached = Element::Of(value.item))
            disconnect(attached, nullptr, this, nullptr);
        // The set holds bare pointers, so an entry must not outlive its item's stay in the panel.
        m_decorations.remove(value.item);
        InvalidateLayout();
    } else if (change == ItemSceneChange && value.window) {
        // Our own Element properties live on this item; watch them too.
        if (auto *attached = qobject_cast<ElementAttached *>(qmlAttachedPropertiesObject<Element>(this, true)))
            connect(attached, &ElementAttached::changed, this, &PanelBase::InvalidateLayout, Qt::UniqueConnection);
    }
    QQuickItem::itemChange(change, value);
}

void PanelBase::componentComplete()
{
    // The base call comes first: UpdateImplicitSize does nothing until isComponentComplete() is
    // true, so this is where a panel created from QML is first measured.
    QQuickItem::componentComplete();
    if (auto *attached = qobject_cast<ElementAttached *>(qmlAttachedPropertiesObject<Element>(this, true)))
        connect(attached, &ElementAttached::changed, this, &PanelBase::InvalidateLayout, Qt::UniqueConnection);
    InvalidateLayout();
}

void PanelBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no new layout, as children are positioned relative to the panel.
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        emit sizeChanged();
    }
}

void PanelBase::UpdateImplicitSize()
{
    // The flag stops recursion when a change signalled during the measuring leads back here;
    // InvalidateLayout still asks for its polish in that case.
    if (m_measuring || !isComponentComplete())
        return;
    m_measuring = true;
    // Measured against our own explicit size where we have one, otherwise without limit.
    const ElementLayout own = Element::LayoutOf(this);
    // NaN marks a dimension that is not set: a width of 200 with no height gives 200 by infinity.
    const double inf = std::numeric_limits<double>::infinity();
    const QSizeF available(std::isnan(own.Width) ? inf : own.Width, std::isnan(own.Height) ? inf : own.Height);
    // An explicit size of our own wins over what the children ask for.
    const QSizeF desired = own.OwnSize(MeasureContent(available));
    // The change signals sent here reach the Watch connections of an enclosing panel, so measuring
    // travels up the tree.
    setImplicitSize(desired.width(), desired.height());
    m_measuring = false;
}

void PanelBase::updatePolish()
{
    ArrangeContent(size());
}

} // namespace Corvanel::Ui
