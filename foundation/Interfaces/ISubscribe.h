// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <optional>

namespace Corvanel::Extensions::MVVM::V2 {

// Receives the property's current value, as its getter reads it, in untyped form.
using SubscriptionCallback = std::function<void(const QVariant&)>;

class ISubscribe
{
public:
    virtual ~ISubscribe() = default;
    virtual void Subscribe(const QString& propertyName, SubscriptionCallback onChanged,
                           std::optional<QUuid> ownerId = std::nullopt) = 0;
    virtual void ClearSubscriptions(const QString& propertyName,
                                    std::optional<QUuid> ownerId = std::nullopt) = 0;
    virtual void ClearSubscriptions() = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
