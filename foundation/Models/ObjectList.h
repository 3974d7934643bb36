// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ObjectListModel.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvanel::Extensions::MVVM::V2 {

// The backing field of a list property (TAVELO_LIST_PROPERTY): the list itself and its list model.
template <typename T>
    requires std::is_base_of_v<QObject, T>
class ObjectList final : public ObjectListModel
{
public:
    using List = std::vector<std::shared_ptr<T>>;

    ObjectList() = default;

    const List& Items() const { return _items; }
    operator const List&() const { return _items; }

    int Count() const override { return static_cast<int>(_items.size()); }
    QObject* ObjectAt(int index) const override
    {
        if (index < 0 || index >= Count())
            return nullptr;
        return _items[static_cast<std::size_t>(index)].get();
    }
    QVariant Value() const override { return QVariant::fromValue(_items); }

    // Shows items: the rows whose object changed, or a reset when the length changed.
    void Reset(List items)
    {
        // Released only after the views have let go of the old rows.
        List previous = std::move(_items);
        if (!items.empty() && items.size() == previous.size()) {
            _items = std::move(items);
            NotifyChangedRows(previous);
        } else {
            beginResetModel();
            _items = std::move(items);
            endResetModel();
            if (_items.size() != previous.size())
                Q_EMIT CountChanged();
        }
        Q_EMIT ItemsChanged();
    }

    // The list a model of this element type shows; empty for null or another kind of list.
    static const List& ItemsOf(const ObjectListModel* model)
    {
        static const List none;
        const auto* typed = dynamic_cast<const ObjectList*>(model);
        return typed != nullptr ? typed->_items : none;
    }

private:
    void NotifyChangedRows(const List& previous)
    {
        int first = -1;
        for (int row = 0; row <= Count(); ++row) {
            const bool changed = row < Count() && _items[static_cast<std::size_t>(row)] != previous[static_cast<std::size_t>(row)];
            if (changed && first < 0)
                first = row;
            if (!changed && first >= 0) {
                RowsChanged(first, row - 1);
                first = -1;
            }
        }
    }

    List _items;
};

} // namespace Corvanel::Extensions::MVVM::V2
