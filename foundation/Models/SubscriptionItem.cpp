// SPDX-License-Identifier: MIT
#include "foundation/Models/SubscriptionItem.h"

namespace Corvanel::Extensions::MVVM::V2 {

// Takes the name and callback by value and moves them in, so temporaries passed by a caller are
// not copied.
SubscriptionItem::SubscriptionItem(QString name, SubscriptionCallback onChanged,
                                   std::optional<QUuid> ownerId)
    : _ownerId(ownerId), _name(std::move(name)), _onChangedAction(std::move(onChanged))
{
}

} // namespace Corvanel::Extensions::MVVM::V2
