// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Panels/ElementLayout.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <limits>

class QQuickItem;

namespace Corvanel::Ui {

// The toolkit's per-element layout properties, attached to any item that our panels lay
// out: Element.width, Element.margin: [0, 8, 0, 0], Element.horizontalAlignment: Element.Right.
class ElementAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(qreal minWidth READ minWidth WRITE setMinWidth NOTIFY changed)
    Q_PROPERTY(qreal minHeight READ minHeight WRITE setMinHeight NOTIFY changed)
    Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth NOTIFY changed)
    Q_PROPERTY(qreal maxHeight READ maxHeight WRITE setMaxHeight NOTIFY changed)
    Q_PROPERTY(QVariant margin READ margin WRITE setMargin NOTIFY changed)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY changed)
    Q_PROPERTY(int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY changed)

public:
    explicit ElementAttached(QObject *parent) : QObject(parent) {}

    const ElementLayout &Layout() const { return m_layout; }

    // The values the element's style classes give ("Width", "Margin", "HorizontalAlignment",
    // ...), as StyleValues has them. They rank below every value the layout sets: a property
    // set through QML keeps its value; the others follow the style, or their defaults.
    void SetStyleValues(const QVariantMap &values);

    qreal width() const { return m_layout.Width; }
    void setWidth(qreal v) { SetLocal(Field::Width, v); }
    qreal height() const { return m_layout.Height; }
    void setHeight(qreal v) { SetLocal(Field::Height, v); }
    qreal minWidth() const { return m_layout.MinWidth; }
    void setMinWidth(qreal v) { SetLocal(Field::MinWidth, v); }
    qreal minHeight() const { return m_layout.MinHeight; }
    void setMinHeight(qreal v) { SetLocal(Field::MinHeight, v); }
    qreal maxWidth() const { return m_layout.MaxWidth; }
    void setMaxWidth(qreal v) { SetLocal(Field::MaxWidth, v); }
    qreal maxHeight() const { return m_layout.MaxHeight; }
    void setMaxHeight(qreal v) { SetLocal(Field::MaxHeight, v); }
    QVariant margin() const { return m_layout.Margin.ToList(); }
    void setMargin(const QVariant &v);
    int horizontalAlignment() const { return int(m_layout.Horizontal); }
    void setHorizontalAlignment(int v);
    int verticalAlignment() const { return int(m_layout.Vertical); }
    void setVerticalAlignment(int v);

signals:
    void changed();

private:
    enum class Field { Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight, Margin, Horizontal, Vertical };

    void SetLocal(Field field, double value);
    // Takes the style's (or the default) value of every field the layout has not set.
    void ApplyStyle();
    bool IsLocal(Field field) const { return m_local & (1u << unsigned(field)); }
    void MarkLocal(Field field) { m_local |= 1u << unsigned(field); }

    ElementLayout m_layout;
    QVariantMap m_style;
    unsigned m_local = 0;
};

class Element : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Element only provides attached properties.")
    QML_ATTACHED(Corvanel::Ui::ElementAttached)

public:
    enum AlignmentValue { Stretch = 0, Left = 1, Top = 1, Center = 2, Right = 3, Bottom = 3 };
    Q_ENUM(AlignmentValue)
    enum OrientationValue { Vertical = 0, Horizontal = 1 };
    Q_ENUM(OrientationValue)

    static ElementAttached *qmlAttachedProperties(QObject *object) { return new ElementAttached(object); }
    // The attached object of an item, or nullptr when it has none (then defaults apply).
    static ElementAttached *Of(const QQuickItem *item);
    static ElementLayout LayoutOf(const QQuickItem *item);
};

} // namespace Corvanel::Ui
