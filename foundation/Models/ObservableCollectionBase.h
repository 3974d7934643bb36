// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/CollectionChangedEventArgs.h"

#include <QAbstractListModel>
#include <QMetaType>

#include <memory>

namespace Corvanel::Extensions::MVVM::V2 {

// The non-template part of ObservableCollection<T>: the list model QML reads (one role,
// "modelData") and the collection-changed signal.
class ObservableCollectionBase : public QAbstractListModel,
                                 public std::enable_shared_from_this<ObservableCollectionBase>
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count NOTIFY CountChanged FINAL)

public:
    ~ObservableCollectionBase() override;

    virtual int Count() const = 0;
    // The element at index in untyped form.
    virtual QVariant ItemAt(int index) const = 0;
    virtual QMetaType ElementType() const = 0;
    // Whether the element type is a (pointer to a) subscribable model.
    virtual bool ElementsAreSubscribable() const = 0;
    // True for an ObservableCollection<T> itself, false for a class derived from one.
    virtual bool IsPlainObservableCollection() const = 0;
    // A new collection of the same type whose elements are copies made by MapProperties where
    // the element type can be default-constructed, the same elements otherwise.
    virtual std::shared_ptr<ObservableCollectionBase> MapCopy() const = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void CollectionChanged(const Corvanel::Extensions::MVVM::V2::CollectionChangedEventArgs& e);
    void CountChanged();

protected:
    ObservableCollectionBase() = default;
};

} // namespace Corvanel::Extensions::MVVM::V2
