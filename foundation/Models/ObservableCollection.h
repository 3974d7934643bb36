// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Extensions/ModelExtensions.h"
#include "foundation/Interfaces/ISubscribe.h"
#include "foundation/Models/ObservableCollectionBase.h"
#include "foundation/Models/QmlFacade.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Corvanel::Extensions::MVVM::V2 {

namespace Detail {
// Keeps a vector and reports its changes in two forms: Qt model signals for views, and a
// CollectionChanged carrying the elements concerned as QVariants. Add runs through Insert, Remove
// through RemoveAt and Clear through ResetTo. Where rows are inserted, removed, moved or reset,
// the vector changes between the model's begin and end calls. CountChanged follows if the length
// differs, and CollectionChanged comes last, so its listeners already read the new content.
// PointeeOf gives the class behind a pointer element, or void for other types, which the
// subscribable test and the copying use at compile time.
template <typename T> struct PointeeOf { using type = void; };
template <typename U> struct PointeeOf<std::shared_ptr<U>> { using type = U; };
template <typename U> struct PointeeOf<U*> { using type = U; };
} // namespace Detail

// A list that announces every change as a collection change and as list-model rows, so QML
// can use it as a model. Elements compare by their own operator== (pointers by identity).
template <typename T>
class ObservableCollection : public ObservableCollectionBase
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using QmlFacadeType = ObservableCollectionBase;

    ObservableCollection() = default;
    ObservableCollection(std::initializer_list<T> items) : _items(items) {}
    explicit ObservableCollection(std::vector<T> items) : _items(std::move(items)) {}

    int Count() const override { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    const T& At(int index) const { return _items.at(CheckIndex(index)); }
    const T& operator[](int index) const { return At(index); }
    const std::vector<T>& Items() const { return _items; }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    // Searches from the front, so of several equal elements the first one is found; -1 means none.
    int IndexOf(const T& item) const
    {
        auto it = std::find(_items.begin(), _items.end(), item);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item)
    {
        // Unlike CheckIndex, this accepts index == Count(), the position Add passes to append.
        if (index < 0 || index > Count())
            throw std::out_of_range("index");
        beginInsertRows({}, index, index);
        // Copied rather than moved in, because the event below still needs item.
        _items.insert(_items.begin() + index, item);
        endInsertRows();
        Q_EMIT CountChanged();
        Raise({CollectionChangedAction::Add, {ToVariant(item)}, {}, index, -1});
    }

    // Removes the first element equal to item; false when there is none.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index)
    {
        CheckIndex(index);
        beginRemoveRows({}, index, index);
        // Taken out before the erase so that the event can still carry it. For a shared QObject
        // the QVariant holds only a raw pointer, so old also keeps the object alive until Raise
        // returns.
        T old = std::move(_items[static_cast<std::size_t>(index)]);
        _items.erase(_items.begin() + index);
        endRemoveRows();
        Q_EMIT CountChanged();
        Raise({CollectionChangedAction::Remove, {}, {ToVariant(old)}, -1, index});
    }

    // Replaces the element at index.
    void SetItem(int index, T item)
    {
        CheckIndex(index);
        // Stores a copy of item and keeps the replaced element, since the event reports both.
        T old = std::exchange(_items[static_cast<std::size_t>(index)], item);
        const QModelIndex row = this->index(index);
        Q_EMIT dataChanged(row, row);
        Raise({CollectionChangedAction::Replace, {ToVariant(item)}, {ToVariant(old)}, index, index});
    }

    void Move(int oldIndex, int newIndex)
    {
        CheckIndex(oldIndex);
        CheckIndex(newIndex);
        if (oldIndex != newIndex) {
            // Qt wants the row before which the element lands, counted while it is still in its
            // old place, hence the + 1 when moving down. Moving 1 to 3 in A B C D passes 4; the
            // erase leaves A C D and the insert at 3 gives A C D B. Moving 3 to 1 passes 1
            // unchanged. The vector insert needs no such shift because it runs after the erase.
            beginMoveRows({}, oldIndex, oldIndex, {}, newIndex > oldIndex ? newIndex + 1 : newIndex);
            T item = std::move(_items[static_cast<std::size_t>(oldIndex)]);
            _items.erase(_items.begin() + oldIndex);
            _items.insert(_items.begin() + newIndex, std::move(item));
            endMoveRows();
        }
        // Read at newIndex, where the element now stands. A move onto its own index touches no
        // rows but still raises the event.
        const QVariant moved = ToVariant(_items[static_cast<std::size_t>(newIndex)]);
        Raise({CollectionChangedAction::Move, {moved}, {moved}, newIndex, oldIndex});
    }

    void Clear() { ResetTo({}); }

    // Replaces the whole content with one reset.
    void ResetTo(std::vector<T> items)
    {
        QVariantList oldItems = ToVariants(_items);
        // Compared before the move, after which the old length is gone. New content of equal
        // length resets the rows without CountChanged.
        const bool countChanged = items.size() != _items.size();
        beginResetModel();
        _items = std::move(items);
        endResetModel();
        if (countChanged)
            Q_EMIT CountChanged();
        Raise({CollectionChangedAction::Reset, ToVariants(_items), std::move(oldItems), 0, 0});
    }

    QVariant ItemAt(int index) const override { return ToVariant(At(index)); }
    QMetaType ElementType() const override { return QMetaType::fromType<T>(); }

    bool ElementsAreSubscribable() const override
    {
        using Pointee = typename Detail::PointeeOf<T>::type;
        // An element that is no pointer yields void and is not subscribable; shared and raw
        // pointers are judged by the class they point to.
        if constexpr (std::is_void_v<Pointee>)
            return false;
        else
            return std::is_base_of_v<ISubscribe, Pointee>;
    }

    bool IsPlainObservableCollection() const override
    {
        // typeid of *this gives the dynamic type, so an object of a derived class compares unequal
        // here.
        return typeid(*this) == typeid(ObservableCollection<T>);
    }

    std::shared_ptr<ObservableCollectionBase> MapCopy() const override
    {
        // Made as the plain template even when called on a derived class. Its vector is filled
        // directly, without signals, as nobody can be connected to it yet.
        auto copy = std::make_shared<ObservableCollection<T>>();
        std::vector<T> items;
        items.reserve(_items.size());
        for (const T& item : _items)
            items.push_back(CopyElement(item));
        copy->_items = std::move(items);
        return copy;
    }

private:
    static T CopyElement(const T& item)
    {
        using Pointee = typename Detail::PointeeOf<T>::type;
        // Only QObjects held by shared_ptr are mapped. Other elements are returned as they are, so
        // a copied raw pointer still refers to the same object.
        if constexpr (IsSharedPtr<T>::value && std::is_base_of_v<QObject, Pointee>) {
            // One null element ends the whole MapCopy with this exception, and no partial copy is
            // returned.
            if (item == nullptr)
                throw std::invalid_argument("A list element to copy is missing.");
            if constexpr (std::is_default_constructible_v<Pointee>) {
                auto element = std::make_shared<Pointee>();
                ::Corvanel::Extensions::V2::ModelExtensions::MapProperties(item.get(), element.get());
                return element;
            } else {
                ::Corvanel::Extensions::V2::ModelExtensions::MapProperties(item.get(), item.get());
                return item;
            }
        } else {
            return item;
        }
    }

    static QVariantList ToVariants(const std::vector<T>& items)
    {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(items.size()));
        for (const T& item : items)
            list.append(ToVariant(item));
        return list;
    }

    int CheckIndex(int index) const
    {
        // Valid indexes run from 0 to Count() - 1: with three elements, 3 throws here although
        // Insert takes it.
        if (index < 0 || index >= Count())
            throw std::out_of_range("index");
        return index;
    }

    void Raise(const CollectionChangedEventArgs& e) { Q_EMIT CollectionChanged(e); }

    std::vector<T> _items;
};

} // namespace Corvanel::Extensions::MVVM::V2
