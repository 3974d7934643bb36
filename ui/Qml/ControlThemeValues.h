// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// What a control theme sets on one target of a control in its current state, for QML, with
// dynamic resources resolved against the actual variant (and again when it changes). A
// themed control binds its properties to `values` of the control and its template elements
// to `values` of their names, each falling back to what the template binds:
//     color: rootBorder.values.Background ?? root.background
class ControlThemeValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QList<QString> pseudoClasses READ pseudoClasses WRITE setPseudoClasses NOTIFY pseudoClassesChanged)
    // Empty for the control itself; otherwise the name of an element of its template.
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QVariant values READ qmlValues NOTIFY valuesChanged)

public:
    explicit ControlThemeValues(QObject *parent = nullptr);

    QString theme() const { return m_theme; }
    void setTheme(const QString &theme);
    QStringList pseudoClasses() const { return m_pseudoClasses; }
    void setPseudoClasses(const QStringList &pseudoClasses);
    QString target() const { return m_target; }
    void setTarget(const QString &target);
    QVariantMap values() const { return m_values; }
    QVariant qmlValues() const { return m_values; }

signals:
    void themeChanged();
    void pseudoClassesChanged();
    void targetChanged();
    void valuesChanged();

private:
    void Update();

    QString m_theme;
    QStringList m_pseudoClasses;
    QString m_target;
    QVariantMap m_values;
};

} // namespace Corvanel::Ui
