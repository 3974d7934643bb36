// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/StyleValues.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Corvanel::Ui {

// What every styled primitive shares: its style values (the style list resolved for its type,
// classes and pseudo-classes), and the element-level values of its style applied below the
// layout's own (Element.width ... Element.verticalAlignment, and opacity): a value the layout
// sets outranks the style, as a local value does in the toolkit.
class StyledElementAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QList<QString> classes READ classes WRITE setClasses NOTIFY classesChanged FINAL)
    Q_PROPERTY(QList<QString> pseudoClasses READ pseudoClasses WRITE setPseudoClasses NOTIFY pseudoClassesChanged FINAL)
    // Under the names the style list writes: StyledElement.values.Fill.
    Q_PROPERTY(Corvanel::Ui::StyleValueSet *values READ values NOTIFY valuesChanged FINAL)

public:
    explicit StyledElementAttached(QObject *item);

    QString type() const { return m_style.type(); }
    void setType(const QString &type) { m_style.setType(type); }
    QStringList classes() const { return m_style.classes(); }
    void setClasses(const QStringList &classes) { m_style.setClasses(classes); }
    QStringList pseudoClasses() const { return m_style.pseudoClasses(); }
    void setPseudoClasses(const QStringList &pseudoClasses) { m_style.setPseudoClasses(pseudoClasses); }
    StyleValueSet *values() const { return m_style.values(); }

signals:
    void typeChanged();
    void classesChanged();
    void pseudoClassesChanged();
    void valuesChanged();

private:
    void Watch();
    void Apply();
    void OnOpacityChanged();

    StyleValues m_style;
    QPointer<StyleValueSet> m_watched;
    QPointer<QQuickItem> m_item;
    double m_styleOpacity = 1;
    bool m_opacityIsLocal = false;
    bool m_applying = false;
};

// Styles a primitive: StyledElement.type: "Border"; StyledElement.classes: root.classes.
class StyledElement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("StyledElement only provides attached properties.")
    QML_ATTACHED(Corvanel::Ui::StyledElementAttached)

public:
    static StyledElementAttached *qmlAttachedProperties(QObject *object)
    {
        return new StyledElementAttached(object);
    }
};

} // namespace Corvanel::Ui
