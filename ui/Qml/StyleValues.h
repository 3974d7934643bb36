// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/StyleValueSet.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The style values of one element for QML: the values the style list gives the toolkit's
// properties, typed (values.Fill, values.HasFill), dynamic resources already resolved against
// the actual variant (and re-resolved when it changes). A primitive binds each property to its
// value, so a value the layout sets replaces the binding, as a local value outranks every style.
class StyleValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged FINAL)
    // QList<QString> is the type QML's list<string> has, so the tools match the two.
    Q_PROPERTY(QList<QString> classes READ classes WRITE setClasses NOTIFY classesChanged FINAL)
    Q_PROPERTY(QList<QString> pseudoClasses READ pseudoClasses WRITE setPseudoClasses NOTIFY pseudoClassesChanged FINAL)
    // Empty for the element itself; otherwise the type of a part inside its template
    // ("ContentPresenter"), as a `/template/` selector names it.
    Q_PROPERTY(QString templatePart READ templatePart WRITE setTemplatePart NOTIFY templatePartChanged FINAL)
    // Never null; shared with every element of the same type, classes and state, and changed in
    // place (its own Changed) when the theme variant changes.
    Q_PROPERTY(Corvanel::Ui::StyleValueSet *values READ values NOTIFY valuesChanged FINAL)

public:
    explicit StyleValues(QObject *parent = nullptr);

    QString type() const { return m_type; }
    void setType(const QString &type);
    QStringList classes() const { return m_classes; }
    void setClasses(const QStringList &classes);
    QStringList pseudoClasses() const { return m_pseudoClasses; }
    void setPseudoClasses(const QStringList &pseudoClasses);
    QString templatePart() const { return m_templatePart; }
    void setTemplatePart(const QString &part);
    StyleValueSet *values() const;

signals:
    void typeChanged();
    void classesChanged();
    void pseudoClassesChanged();
    void templatePartChanged();
    void valuesChanged();

private:
    void Update();

    QString m_type;
    QStringList m_classes;
    QStringList m_pseudoClasses;
    QString m_templatePart;
    StyleValueSet *m_set = nullptr;
};

} // namespace Corvanel::Ui
