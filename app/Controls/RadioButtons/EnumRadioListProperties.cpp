// SPDX-License-Identifier: MIT
#include "app/Controls/RadioButtons/EnumRadioListProperties.h"

#include <QQmlComponent>

namespace Corvanel::Weather::Controls::RadioButtons {

// Stores the list's settings and announces them through one shared signal. Every setter returns
// early on an equal value, which also ends a binding loop that writes the same value back;
// otherwise it stores first and then emits, so handlers of changed() already read the new value.
void EnumRadioListAttached::setRadioButtonTheme(QQmlComponent *theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    emit changed();
}

void EnumRadioListAttached::setGroupName(const QString &name)
{
    if (name == m_groupName)
        return;
    m_groupName = name;
    emit changed();
}

void EnumRadioListAttached::setSelectionCommand(QObject *command)
{
    if (command == m_command)
        return;
    m_command = command;
    emit changed();
}

void EnumRadioListAttached::setSelectedValue(const QVariant &value)
{
    if (value == m_selectedValue)
        return;
    m_selectedValue = value;
    emit changed();
}

} // namespace Corvanel::Weather::Controls::RadioButtons
