// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The stroke of the RectangleShape component, over its bounds: the pieces RectangleStrokePieces
// gives, one scene-graph node each, which the software renderer clips and draws as it does
// Rectangle items, without an item or a binding per dash.
class RectangleStrokeItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RectangleStroke)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY strokeChanged FINAL)
    Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY strokeChanged FINAL)
    // Numbers in stroke thicknesses (a script array or a list); empty for an unbroken stroke.
    // A variant, as this QML does not convert a `var` holding an array to a list<real>.
    Q_PROPERTY(QVariant dashArray READ dashArray WRITE setDashArray NOTIFY strokeChanged FINAL)

public:
    explicit RectangleStrokeItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal thickness() const { return m_thickness; }
    void setThickness(qreal thickness);
    QVariant dashArray() const { return m_dashArrayValue; }
    void setDashArray(const QVariant &dashArray);

signals:
    void strokeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void Changed();

    QColor m_color = Qt::transparent;
    qreal m_thickness = 0;
    QVariant m_dashArrayValue;
    QList<qreal> m_dashArray;
};

} // namespace Corvanel::Ui
