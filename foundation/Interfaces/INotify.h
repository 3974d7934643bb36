// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

// Change announcement. The notifying setter NotifyOfChange is a member template of ModelBase,
// so only the announcement without a field is part of the interface.
class INotify
{
public:
    virtual ~INotify() = default;
    virtual void UpdateProperty(const QString& propertyName,
                                const std::function<void()>& onChanged = {}) = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
