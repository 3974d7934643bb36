// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IValidationItem.h"

namespace Corvanel::Extensions::MVVM::V2 {

// One property registered for validation.
class ValidationItem final : public IValidationItem
{
public:
    ValidationItem(QString name, QString friendlyName)
        : _name(std::move(name)), _friendlyName(std::move(friendlyName))
    {
    }

    QString Name() const override { return _name; }
    QString FriendlyName() const override { return _friendlyName; }
    // The friendly name when there is one, else the property name.
    QString DisplayName() const { return _friendlyName.isEmpty() ? _name : _friendlyName; }

private:
    QString _name;
    QString _friendlyName;
};

} // namespace Corvanel::Extensions::MVVM::V2
