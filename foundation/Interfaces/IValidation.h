// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Extensions::MVVM::V2 {

// Registers properties for validation by name, with an optional friendly name, and validates them
// on request; ValidateAll itself returns no result.
class IValidation
{
public:
    virtual ~IValidation() = default;
    virtual void AddValidation(const QString& propertyName, const QString& friendlyName = {}) = 0;
    virtual void RemoveValidation(const QString& propertyName) = 0;
    virtual void ClearValidation() = 0;
    virtual void ValidateAll() = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
