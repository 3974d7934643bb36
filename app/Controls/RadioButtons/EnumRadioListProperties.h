// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Lets QML attach four settings to any object and read them back from there. The first use of the
// attached type on an object goes through qmlAttachedProperties, which creates the settings
// object; setters and bindings then work on that same instance. One changed() signal serves all
// four properties.
class QQmlComponent;

namespace Corvanel::Weather::Controls::RadioButtons {

// Settings of an enumeration radio-button list, set on the list and read by its items'
// template from the list: `list.EnumRadioListProperties.groupName`.
class EnumRadioListAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent *radioButtonTheme READ radioButtonTheme WRITE setRadioButtonTheme NOTIFY changed)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY changed)
    Q_PROPERTY(QObject *selectionCommand READ selectionCommand WRITE setSelectionCommand NOTIFY changed)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue NOTIFY changed)

public:
    // Parented to the object it is attached to, so it is destroyed together with it.
    explicit EnumRadioListAttached(QObject *target) : QObject(target) {}

    QQmlComponent *radioButtonTheme() const { return m_theme; }
    void setRadioButtonTheme(QQmlComponent *theme);
    QString groupName() const { return m_groupName; }
    void setGroupName(const QString &name);
    QObject *selectionCommand() const { return m_command; }
    void setSelectionCommand(QObject *command);
    QVariant selectedValue() const { return m_selectedValue; }
    void setSelectedValue(const QVariant &value);

signals:
    // Carries no hint of which setting changed: bindings on any of the four are evaluated again.
    void changed();

private:
    // Not owned. Reads as null once the component is destroyed, and changed() is not emitted for
    // that.
    QPointer<QQmlComponent> m_theme;
    QString m_groupName;
    QPointer<QObject> m_command;
    QVariant m_selectedValue;
};

class EnumRadioListProperties : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("EnumRadioListProperties only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Controls::RadioButtons::EnumRadioListAttached)
public:
    static EnumRadioListAttached *qmlAttachedProperties(QObject *object) { return new EnumRadioListAttached(object); }
};

} // namespace Corvanel::Weather::Controls::RadioButtons
