// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Qml {

// A command bound to the item it is attached to: the item's `enabled` follows
// CanExecute(commandParameter), re-read on every CanExecuteChanged, and the item's `clicked`
// signal runs Execute(commandParameter) when the command can execute. The first reading comes
// right after the item's creation (in the next turn of the event loop); until then the item
// keeps its own `enabled`.
class CommandBindingAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(QVariant commandParameter READ commandParameter WRITE setCommandParameter NOTIFY commandParameterChanged)
    Q_PROPERTY(bool canExecute READ canExecute NOTIFY canExecuteChanged)

public:
    using CommandBase = Corvanel::Extensions::MVVM::V2::CommandBase;

    explicit CommandBindingAttached(QObject *item);

    CommandBase *command() const { return m_command; }
    void setCommand(CommandBase *command);
    QVariant commandParameter() const { return m_parameter; }
    void setCommandParameter(const QVariant &parameter);
    bool canExecute() const { return m_canExecute; }

    // Runs the command as a click does (for items without a `clicked` signal).
    Q_INVOKABLE void execute();

signals:
    void commandChanged();
    void commandParameterChanged();
    void canExecuteChanged();

private:
    Q_INVOKABLE void onClicked();
    void Start();
    void Refresh();

    QPointer<CommandBase> m_command;
    QVariant m_parameter;
    bool m_canExecute = false;
    bool m_started = false;
    QMetaObject::Connection m_canExecuteConnection;
};

// Attaches a command to a button-like item:
//     Button { CommandBinding.command: vm.RefreshCommand; CommandBinding.commandParameter: 2 }
class CommandBinding : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CommandBinding only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Qml::CommandBindingAttached)

public:
    static CommandBindingAttached *qmlAttachedProperties(QObject *object)
    {
        return new CommandBindingAttached(object);
    }
};

} // namespace Corvanel::Weather::Qml
