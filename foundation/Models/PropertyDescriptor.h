// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Extensions::MVVM::V2 {

// The typed selector of one observable property: its name and, through T, its value type.
// TAVELO_PROPERTY emits one per property as the static member <Name>Property.
template <typename T>
struct PropertyDescriptor
{
    using ValueType = T;
    const char* Name;

    QString PropertyName() const { return QString::fromLatin1(Name); }
};

} // namespace Corvanel::Extensions::MVVM::V2
