// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/PropertyDescriptor.h"

#include <QString>
#include <QUuid>
#include <QVariant>

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace Corvanel::Weather::ViewModels {

// A view model's copy of a store's properties, through the store's typed subscriptions. Each
// property is named by its descriptor and read by its getter, and the two must agree on the
// type: a misspelt or mismatched property fails to compile instead of silently stopping a tile.
// Detach (or the mirror's end) removes every subscription made here.
template <typename Store>
class StoreMirror
{
public:
    explicit StoreMirror(std::shared_ptr<Store> store) : _store(std::move(store)) {}
    ~StoreMirror() { Detach(); }
    StoreMirror(const StoreMirror &) = delete;
    StoreMirror &operator=(const StoreMirror &) = delete;

    // Calls apply with the property's value now and after every change the store announces.
    template <typename T, typename Apply>
        requires std::invocable<Apply &, const T &>
    void Mirror(const Extensions::MVVM::V2::PropertyDescriptor<T> &property, const T &(Store::*get)() const, Apply apply)
    {
        auto copy = [store = _store.get(), get, apply = std::move(apply)]() mutable { apply((store->*get)()); };
        copy();
        _store->Subscribe(property, [copy](const QVariant &) mutable { copy(); }, _owner);
        _names.push_back(property.PropertyName());
    }

    void Detach()
    {
        for (const QString &name : _names)
            _store->ClearSubscriptions(name, _owner);
        _names.clear();
    }

private:
    std::shared_ptr<Store> _store;
    QUuid _owner = QUuid::createUuid();
    std::vector<QString> _names;
};

} // namespace Corvanel::Weather::ViewModels
