// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

#include <optional>

namespace Corvanel::Extensions::V2 {

class DateExtensions
{
public:
    DateExtensions() = delete;

    // True without a value, for an invalid date-time and for the smallest date-time
    // (0001-01-01 00:00, whatever its Qt::TimeSpec).
    static bool IsNullOrEmpty(const std::optional<QDateTime>& target)
    {
        if (!target || !target->isValid())
            return true;
        return target->date() == QDate(1, 1, 1) && target->time() == QTime(0, 0);
    }
};

} // namespace Corvanel::Extensions::V2
