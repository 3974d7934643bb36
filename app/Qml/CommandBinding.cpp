// SPDX-License-Identifier: MIT
#include "app/Qml/CommandBinding.h"

#include <QMetaMethod>
#include <QtDebug>

#include <exception>

namespace Corvanel::Weather::Qml {

namespace {

// The item's signal named "clicked", whatever its arguments (a button's clicked(), a mouse
// area's clicked(mouse)).
QMetaMethod ClickedSignal(const QObject *item)
{
    const QMetaObject *meta = item->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked")
            return method;
    }
    return {};
}

} // namespace

CommandBindingAttached::CommandBindingAttached(QObject *item) : QObject(item)
{
    if (const QMetaMethod clicked = ClickedSignal(item); clicked.isValid()) {
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfMethod("onClicked()"));
        connect(item, clicked, this, slot);
    }
    // The item's bindings set command and parameter in any order while it is being created;
    // the first reading waits until both are in place, so no half-set pair is ever tried.
    QMetaObject::invokeMethod(this, &CommandBindingAttached::Start, Qt::QueuedConnection);
}

void CommandBindingAttached::Start()
{
    m_started = true;
    Refresh();
}

void CommandBindingAttached::setCommand(CommandBase *command)
{
    if (m_command == command)
        return;
    disconnect(m_canExecuteConnection);
    m_command = command;
    if (command)
        m_canExecuteConnection =
            connect(command, &CommandBase::CanExecuteChanged, this, &CommandBindingAttached::Refresh);
    emit commandChanged();
    Refresh();
}

void CommandBindingAttached::setCommandParameter(const QVariant &parameter)
{
    if (m_parameter == parameter && m_parameter.metaType() == parameter.metaType())
        return;
    m_parameter = parameter;
    emit commandParameterChanged();
    Refresh();
}

void CommandBindingAttached::Refresh()
{
    if (!m_started)
        return;
    bool can = false;
    try {
        can = m_command && m_command->CanExecute(m_parameter);
    } catch (const std::exception &e) {
        qWarning("CommandBinding: CanExecute failed: %s", e.what());
    }
    // The item always shows the command's state, even where a layout set `enabled` itself.
    parent()->setProperty("enabled", can);
    if (can != m_canExecute) {
        m_canExecute = can;
        emit canExecuteChanged();
    }
}

void CommandBindingAttached::onClicked()
{
    execute();
}

void CommandBindingAttached::execute()
{
    if (!m_command)
        return;
    try {
        if (m_command->CanExecute(m_parameter))
            m_command->Execute(m_parameter);
    } catch (const std::exception &e) {
        // Nothing may leave through the event loop.
        qWarning("CommandBinding: Execute failed: %s", e.what());
    }
}

} // namespace Corvanel::Weather::Qml
