// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Panels/ElementLayout.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// Common ground of our panels: it watches its children (their implicit size, visibility and
// Element properties), reports its own desired size as its implicit size, and lays out the
// children at polish time in its current size. A panel inside one of our panels gets its
// size from that panel; elsewhere from its own width and height.
class PanelBase : public QQuickItem
{
    Q_OBJECT
    // Known to QML without a name, so that the panels' types have their prototype.
    QML_ANONYMOUS

public:
    explicit PanelBase(QQuickItem *parent = nullptr);
    ~PanelBase() override;

    // Children that take part in the layout (decorations such as a background excluded).
    QList<QQuickItem *> LayoutChildren() const;
    // The content size of an item: its implicit size (our panels report their desired size).
    static QSizeF ContentSize(const QQuickItem *item);

signals:
    void sizeChanged();

protected:
    // The panel's desired size without its own margin, from the children.
    virtual QSizeF MeasureContent(QSizeF available) = 0;
    virtual void ArrangeContent(QSizeF size) = 0;

    // Places child in slot per its Element properties.
    static void PlaceChild(QQuickItem *child, const QRectF &slot);
    void AddDecoration(QQuickItem *item);
    void InvalidateLayout();

    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    void Watch(QQuickItem *child);
    void UpdateImplicitSize();

    QSet<QQuickItem *> m_decorations;
    bool m_measuring = false;
};

} // namespace Corvanel::Ui
