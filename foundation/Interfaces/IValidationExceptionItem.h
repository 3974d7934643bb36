// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ValidationResult.h"

#include <QString>

namespace Corvanel::Extensions::MVVM::V2 {

// Gives read-only access to one validation result and its names, by reference into storage that
// the caller does not own.
class IValidationExceptionItem
{
public:
    virtual ~IValidationExceptionItem() = default;
    virtual const QString& Name() const = 0;
    virtual const QString& PropertyName() const = 0;
    virtual const ValidationResult& Result() const = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
