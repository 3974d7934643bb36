// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Extensions::MVVM::V2 {

// Pairs a name with a friendly name, both read-only and returned by value.
class IValidationItem
{
public:
    virtual ~IValidationItem() = default;
    virtual QString Name() const = 0;
    virtual QString FriendlyName() const = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
