// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/StyleValueSet.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// What a control theme sets on one target of a control in its current state, for QML, typed,
// with dynamic resources resolved against the actual variant (and again when it changes). A
// themed control binds its properties to `values` of the control and its template elements
// to `values` of their names, each falling back to what the template binds:
//     color: rootBorder.values.HasBackground ? rootBorder.values.Background : root.background
class ControlThemeValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged FINAL)
    Q_PROPERTY(QList<QString> pseudoClasses READ pseudoClasses WRITE setPseudoClasses NOTIFY pseudoClassesChanged FINAL)
    // Empty for the control itself; otherwise the name of an element of its template.
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    // Never null; shared with every control of the same theme, state and target.
    Q_PROPERTY(Corvanel::Ui::StyleValueSet *values READ values NOTIFY valuesChanged FINAL)

public:
    explicit ControlThemeValues(QObject *parent = nullptr);

    QString theme() const { return m_theme; }
    void setTheme(const QString &theme);
    QStringList pseudoClasses() const { return m_pseudoClasses; }
    void setPseudoClasses(const QStringList &pseudoClasses);
    QString target() const { return m_target; }
    void setTarget(const QString &target);
    StyleValueSet *values() const;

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
    StyleValueSet *m_set = nullptr;
};

} // namespace Corvanel::Ui
