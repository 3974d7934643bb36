// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/ISubscribe.h"
#include "foundation/Models/PropertyDescriptor.h"

#include <optional>
#include <type_traits>

namespace Corvanel::Extensions::MVVM::V2 {

// Subscription by typed selector on any model that implements ISubscribe.
class SubscriptionExtensions
{
public:
    SubscriptionExtensions() = delete;

    // The constraint removes this overload for models not derived from ISubscribe. T carries only
    // the descriptor's value type; the callback still receives an untyped QVariant.
    template <typename Model, typename T>
        requires std::is_base_of_v<ISubscribe, Model>
    static void Subscribe(Model& model, const PropertyDescriptor<T>& property,
                          SubscriptionCallback onChanged, std::optional<QUuid> ownerId = std::nullopt)
    {
        // Going through the interface selects the virtual that takes a name, even where the
        // model's own Subscribe overloads hide it.
        static_cast<ISubscribe&>(model).Subscribe(property.PropertyName(), std::move(onChanged), ownerId);
    }

    template <typename Model, typename T>
        requires std::is_base_of_v<ISubscribe, Model>
    static void ClearSubscriptions(Model& model, const PropertyDescriptor<T>& property,
                                   std::optional<QUuid> ownerId = std::nullopt)
    {
        // In ModelBase, a call without an ownerId removes this property's subscriptions for all
        // owners.
        static_cast<ISubscribe&>(model).ClearSubscriptions(property.PropertyName(), ownerId);
    }
};

} // namespace Corvanel::Extensions::MVVM::V2
