// SPDX-License-Identifier: MIT
#include "ui/Qml/GridPanel.h"

#include "ui/Qml/Element.h"

#include <QQmlEngine>

namespace Corvanel::Ui {

// Places children in rows and columns by giving GridLayout the two axes and one GridCell per
// child. A change to the definitions, the spacing or a child's attached cell leads to
// InvalidateLayout. Measuring and arranging each collect the cells afresh, so no child data is
// kept here between them.
GridPanel::GridPanel(QQuickItem *parent) : PanelBase(parent)
{
    connect(this, &GridPanel::definitionsChanged, this, &GridPanel::InvalidateLayout);
}

void GridPanel::setColumnDefinitions(const QString &text)
{
    if (text == m_columnText)
        return;
    m_columnText = text;
    m_columns.Definitions = GridLength::ParseList(text);
    emit definitionsChanged();
}

void GridPanel::setRowDefinitions(const QString &text)
{
    if (text == m_rowText)
        return;
    m_rowText = text;
    m_rows.Definitions = GridLength::ParseList(text);
    emit definitionsChanged();
}

void GridPanel::setColumnSpacing(qreal spacing)
{
    if (spacing == m_columns.Spacing)
        return;
    m_columns.Spacing = spacing;
    emit definitionsChanged();
}

void GridPanel::setRowSpacing(qreal spacing)
{
    if (spacing == m_rows.Spacing)
        return;
    m_rows.Spacing = spacing;
    emit definitionsChanged();
}

void GridPanel::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Passing true creates the attached object even for a child that sets no cell yet, so a later
    // change of its row or column is still noticed. The unique connection keeps a child that is
    // removed and added again from invalidating the layout twice per change.
    if (change == ItemChildAddedChange)
        if (auto *cell = qobject_cast<GridAttached *>(qmlAttachedPropertiesObject<GridPanel>(value.item, true)))
            connect(cell, &GridAttached::changed, this, &GridPanel::InvalidateLayout, Qt::UniqueConnection);
    PanelBase::itemChange(change, value);
}

QList<GridCell> GridPanel::Cells(const QList<QQuickItem *> &children) const
{
    QList<GridCell> cells;
    for (QQuickItem *child : children) {
        // Only looked up here; a child without the object keeps GridCell's defaults.
        const auto *a = qobject_cast<GridAttached *>(qmlAttachedPropertiesObject<GridPanel>(child, false));
        GridCell cell;
        if (a)
            cell = {a->row(), a->column(), a->rowSpan(), a->columnSpan(), {}};
        // A hidden child keeps its cell but asks for no room.
        cell.Desired = child->isVisible() ? Element::LayoutOf(child).DesiredSize(ContentSize(child)) : QSizeF(0, 0);
        cells.append(cell);
    }
    return cells;
}

QSizeF GridPanel::MeasureContent(QSizeF available)
{
    return GridLayout::Measure(m_columns, m_rows, Cells(LayoutChildren()), available);
}

void GridPanel::ArrangeContent(QSizeF size)
{
    const QList<QQuickItem *> children = LayoutChildren();
    const QList<GridCell> cells = Cells(children);
    const auto tracks = GridLayout::Arrange(m_columns, m_rows, cells, size);
    // Cells returns one entry per child in list order, hidden ones included, so one index serves
    // both lists.
    for (qsizetype i = 0; i < children.size(); ++i)
        PlaceChild(children[i], GridLayout::CellRect(tracks, m_columns, m_rows, cells[i]));
}

} // namespace Corvanel::Ui
