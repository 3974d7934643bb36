// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/ISubscriptionItem.h"

namespace Corvanel::Extensions::MVVM::V2 {

// One named subscription of a model: who made it, which property, what to call.
class SubscriptionItem final : public ISubscriptionItem
{
public:
    // Holds an owner id, a name and a callback, each readable and replaceable through the
    // interface. It neither calls the callback nor checks a value; both are left to its user. A
    // default-made item has no owner and an empty name.
    SubscriptionItem() = default;
    SubscriptionItem(QString name, SubscriptionCallback onChanged,
                     std::optional<QUuid> ownerId = std::nullopt);

    std::optional<QUuid> OwnerId() const override { return _ownerId; }
    void SetOwnerId(std::optional<QUuid> value) override { _ownerId = value; }
    QString Name() const override { return _name; }
    void SetName(const QString& value) override { _name = value; }
    // Returns a reference into the item, so it must not outlive the item.
    const SubscriptionCallback& OnChangedAction() const override { return _onChangedAction; }
    void SetOnChangedAction(SubscriptionCallback value) override
    {
        _onChangedAction = std::move(value);
    }

private:
    std::optional<QUuid> _ownerId;
    QString _name;
    SubscriptionCallback _onChangedAction;
};

} // namespace Corvanel::Extensions::MVVM::V2
