// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/INotify.h"
#include "foundation/Interfaces/ISubscribe.h"

#include <QUuid>

namespace Corvanel::Extensions::MVVM::V2 {

// Joins change announcement and named subscriptions with an identifier and an active flag, so one
// pointer serves to announce and observe a model.
class IModelBase : public INotify, public ISubscribe
{
public:
    virtual QUuid Identifier() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
