// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

namespace Corvanel::Weather::ViewModels::Charts {

// Time-axis positions: 100-nanosecond ticks since 0001-01-01 00:00 of the wall clock, the time
// zone ignored, so a forecast's local hours sit where their texts say.
class ChartTicks
{
public:
    ChartTicks() = delete;

    static constexpr qint64 PerMillisecond = 10'000;
    static constexpr qint64 PerDay = 864'000'000'000;

    static qint64 FromDateTime(const QDateTime &value);
    // Wall-clock fields in a UTC date-time, so no zone rule can move them.
    static QDateTime ToDateTime(qint64 ticks);
};

} // namespace Corvanel::Weather::ViewModels::Charts
