// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace Corvanel::Extensions::MVVM::V2 {

// The command contract that bindings use. QML re-reads a parameter-dependent CanExecute by
// binding to CanExecuteRevision, which changes with every CanExecuteChanged. Shared ownership is
// reachable from the object, so a command written through the meta-object is stored, not dropped.
class CommandBase : public QObject, public std::enable_shared_from_this<CommandBase>
{
    Q_OBJECT
    Q_PROPERTY(int CanExecuteRevision READ CanExecuteRevision NOTIFY CanExecuteChanged FINAL)

public:
    ~CommandBase() override;

    Q_INVOKABLE virtual bool CanExecute(const QVariant& parameter = QVariant()) = 0;
    Q_INVOKABLE virtual void Execute(const QVariant& parameter = QVariant()) = 0;

    // Owners call this when the state their test reads has changed.
    Q_INVOKABLE void RaiseCanExecuteChanged();
    int CanExecuteRevision() const { return _revision; }

Q_SIGNALS:
    void CanExecuteChanged();

protected:
    CommandBase() = default;

private:
    int _revision = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
