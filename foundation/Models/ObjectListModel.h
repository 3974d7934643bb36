// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QMetaType>
#include <QVariant>

namespace Corvanel::Extensions::MVVM::V2 {

// A list of shared objects as a list model with one role, "modelData" (the object): what QML
// sees of a property holding std::vector<std::shared_ptr<T>>. The property's owner keeps one for
// the property's whole life and changes its rows when the list changes, so every reader holds
// the same object and no reader keeps a copy of a list. A new list as long as the one before
// updates the rows in place (delegates stay and read their new objects); any other list resets
// the model. The rows keep their objects alive until the views have moved on.
class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY CountChanged FINAL)

public:
    ~ObjectListModel() override;

    virtual int Count() const = 0;
    // Null outside the rows.
    virtual QObject* ObjectAt(int index) const = 0;
    // The list as its property declares it: a QVariant holding std::vector<std::shared_ptr<T>>.
    virtual QVariant Value() const = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::UserRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void CountChanged();
    // After every new list, once the rows show it.
    void ItemsChanged();

protected:
    ObjectListModel() = default;
    void RowsChanged(int first, int last);
};

} // namespace Corvanel::Extensions::MVVM::V2
