// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QTime>

#include <optional>

namespace Corvanel::Platform {

// Strict reader of the ISO 8601 texts the services send: "yyyy-MM-dd", "yyyy-MM-ddTHH:mm",
// "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm:ss.fffffff" (1 to 7 digits), each date-time form
// optionally followed by "Z" or an offset "+HH:mm" / "-HH:mm". Anything else (blanks, a lower-case
// "t", missing digits, out-of-range fields) gives nothing.
struct IsoDateTime {
    QDate Date;
    QTime Time;                          // 00:00 for a date alone; milliseconds kept, finer digits dropped
    bool HasTime = false;
    std::optional<int> OffsetSeconds;    // set when the text carries "Z" (0) or an offset

    static std::optional<IsoDateTime> Parse(QStringView text);

    // "yyyy-MM-dd" only.
    static std::optional<QDate> ParseDate(QStringView text);
    // Any form. A text with an offset gives that instant (UTC for "Z", else an OffsetFromUTC
    // date-time); without one, the wall-clock fields in unzonedSpec (LocalTime or UTC).
    // UTC keeps the fields as written where local time would shift a time in a DST gap.
    static std::optional<QDateTime> ParseDateTime(QStringView text, Qt::TimeSpec unzonedSpec = Qt::LocalTime);

    QDateTime ToDateTime(Qt::TimeSpec unzonedSpec = Qt::LocalTime) const;
};

} // namespace Corvanel::Platform
