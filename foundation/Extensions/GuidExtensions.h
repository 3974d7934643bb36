// SPDX-License-Identifier: MIT
#pragma once

#include <QUuid>

#include <optional>

namespace Corvanel::Extensions::V2 {

class GuidExtensions
{
public:
    GuidExtensions() = delete;

    static bool IsNullOrEmpty(const std::optional<QUuid>& target) { return !target || target->isNull(); }

    // The value, or the all-zero GUID when there is none.
    static QUuid AssignValueIfNull(const std::optional<QUuid>& guid) { return guid.value_or(QUuid()); }
};

} // namespace Corvanel::Extensions::V2
