// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Panels/GridLayout.h"
#include "ui/Qml/PanelBase.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// Declares a grid panel and the attached object that holds each child's cell. QML writes row,
// column and spans on the child; the object emits changed, which the panel connects to its layout
// invalidation when the child is added. The panel's own properties reach the same invalidation
// through definitionsChanged. Cells then reads the attached objects back for both MeasureContent
// and ArrangeContent.
class GridAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY changed)
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY changed)
    Q_PROPERTY(int rowSpan READ rowSpan WRITE setRowSpan NOTIFY changed)
    Q_PROPERTY(int columnSpan READ columnSpan WRITE setColumnSpan NOTIFY changed)

public:
    explicit GridAttached(QObject *parent) : QObject(parent) {}
    int row() const { return m_row; }
    void setRow(int v) { Set(m_row, v); }
    int column() const { return m_column; }
    void setColumn(int v) { Set(m_column, v); }
    int rowSpan() const { return m_rowSpan; }
    void setRowSpan(int v) { Set(m_rowSpan, v); }
    int columnSpan() const { return m_columnSpan; }
    void setColumnSpan(int v) { Set(m_columnSpan, v); }

signals:
    void changed();

private:
    // Shared by the four setters; writing the value a field already has emits nothing and so
    // causes no new layout.
    void Set(int &field, int value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }
    int m_row = 0, m_column = 0, m_rowSpan = 1, m_columnSpan = 1;
};

// The toolkit's grid: rows and columns of pixel, Auto and star sizes written as text
// ("0.4*, 0.2*, 0.4*", "*, Auto"); children placed with GridPanel.row, GridPanel.column and
// spans. Named GridPanel in QML, so that Qt's own Grid positioner never takes its place
// whatever the order of the imports.
class GridPanel : public Corvanel::Ui::PanelBase
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GridPanel)
    QML_ATTACHED(Corvanel::Ui::GridAttached)
    Q_PROPERTY(QString columnDefinitions READ columnDefinitions WRITE setColumnDefinitions NOTIFY definitionsChanged)
    Q_PROPERTY(QString rowDefinitions READ rowDefinitions WRITE setRowDefinitions NOTIFY definitionsChanged)
    Q_PROPERTY(qreal columnSpacing READ columnSpacing WRITE setColumnSpacing NOTIFY definitionsChanged)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY definitionsChanged)

public:
    explicit GridPanel(QQuickItem *parent = nullptr);
    // The object it is attached to becomes the parent, so the cell data is deleted along with the
    // child.
    static GridAttached *qmlAttachedProperties(QObject *object) { return new GridAttached(object); }

    QString columnDefinitions() const { return m_columnText; }
    void setColumnDefinitions(const QString &text);
    QString rowDefinitions() const { return m_rowText; }
    void setRowDefinitions(const QString &text);
    qreal columnSpacing() const { return m_columns.Spacing; }
    void setColumnSpacing(qreal spacing);
    qreal rowSpacing() const { return m_rows.Spacing; }
    void setRowSpacing(qreal spacing);

signals:
    // Shared by all four properties, so changing one also re-evaluates bindings that read the
    // others.
    void definitionsChanged();

protected:
    QSizeF MeasureContent(QSizeF available) override;
    void ArrangeContent(QSizeF size) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QList<GridCell> Cells(const QList<QQuickItem *> &children) const;

    // Kept as written, because the getters return these and the setters compare against them:
    // "*,Auto" after "*, Auto" counts as a change and is parsed again.
    QString m_columnText, m_rowText;
    GridLayout::Axis m_columns, m_rows;
};

} // namespace Corvanel::Ui
