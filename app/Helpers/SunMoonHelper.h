// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Time/IClock.h"
#include "weather/Models/Implementation/Units.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace Corvanel::Weather::Helpers {

// The time calculations shared by the sun-and-moon and the moon tiles. A time of day is held as
// a span from today's midnight; spans are wall-clock arithmetic (a daylight-saving change on the
// way does not shift them).
class SunMoonHelper {
public:
    using TimeSpan = std::chrono::milliseconds;

    // The moon's end as a span from today's midnight: the end text read as a time (today when it
    // holds no date), one day later when the start is strictly later than it; 23:59 when the
    // text is missing or unreadable. Always has a value.
    static std::optional<TimeSpan> GetMoonEnd(const QDateTime &moonStart, const std::optional<QString> &moonEnd,
                                              const Corvanel::Platform::IClock &clock);
    static std::optional<TimeSpan> GetMoonEnd(const QDateTime &moonStart, const std::optional<QString> &moonEnd);

    // "hh:mm AM"/"hh:mm PM" for the 12-hour unit, "HH:mm" for the others; "--" when the time or
    // the unit is missing. A span of a day or more shows its time of day.
    static QString FormatTime(const std::optional<TimeSpan> &time,
                              const std::optional<Corvanel::Weather::Models::Implementation::TimeFormatUnits> &unit);

    // The wall-clock distance of `time` from the midnight that starts `today`, independent of
    // the time zone.
    static TimeSpan SinceMidnight(const QDateTime &time, const QDate &today);

    // Reads a sun or moon time as the service writes it ("7:27:02 AM", "19:05", "2024-05-01
    // 19:05:00", ...) with fixed English patterns, whatever the current culture; a time alone
    // falls on `today`. The result is a local time; none when the text fits no pattern.
    static std::optional<QDateTime> ParseServiceTime(const QString &text, const QDate &today);
};

} // namespace Corvanel::Weather::Helpers
