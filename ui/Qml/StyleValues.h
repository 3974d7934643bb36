// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The style values of one element for QML: the property names of the toolkit mapped to the
// values the style list gives them, dynamic resources already resolved against the actual
// variant (and re-resolved when it changes). A primitive binds each property to its entry,
// so a value the layout sets replaces the binding, as a local value outranks every style.
class StyleValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    // QList<QString> is the type QML's list<string> has, so the tools match the two.
    Q_PROPERTY(QList<QString> classes READ classes WRITE setClasses NOTIFY classesChanged)
    Q_PROPERTY(QList<QString> pseudoClasses READ pseudoClasses WRITE setPseudoClasses NOTIFY pseudoClassesChanged)
    // Empty for the element itself; otherwise the type of a part inside its template
    // ("ContentPresenter"), as a `/template/` selector names it.
    Q_PROPERTY(QString templatePart READ templatePart WRITE setTemplatePart NOTIFY templatePartChanged)
    // A map read by name (style.values.Fill); untyped for the tools, which cannot know its keys.
    Q_PROPERTY(QVariant values READ qmlValues NOTIFY valuesChanged)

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
    QVariantMap values() const { return m_values; }
    QVariant qmlValues() const { return m_values; }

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
    QVariantMap m_values;
};

} // namespace Corvanel::Ui
