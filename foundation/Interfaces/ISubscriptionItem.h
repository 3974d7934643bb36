// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/ISubscribe.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace Corvanel::Extensions::MVVM::V2 {

// Describes one subscription: a property name, a callback and an optional owner. ModelBase holds
// these items by shared_ptr, selects them by name and owner, and calls their callbacks on an
// announcement.
class ISubscriptionItem
{
public:
    virtual ~ISubscriptionItem() = default;
    virtual std::optional<QUuid> OwnerId() const = 0;
    virtual void SetOwnerId(std::optional<QUuid> value) = 0;
    virtual QString Name() const = 0;
    virtual void SetName(const QString& value) = 0;
    virtual const SubscriptionCallback& OnChangedAction() const = 0;
    virtual void SetOnChangedAction(SubscriptionCallback value) = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
