// SPDX-License-Identifier: MIT
#pragma once

#include <QVariant>

#include <optional>

namespace Corvanel::Weather::Controls {

// An optional number as a binding hands it over: a number of any kind (QML gives whole numbers
// as int) is the number; null, undefined and values of other kinds are none.
inline std::optional<double> OptionalNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

} // namespace Corvanel::Weather::Controls
