// SPDX-License-Identifier: MIT
#include "app/Helpers/SunMoonHelper.h"

#include "platform/Time/SystemClock.h"

#include <QLocale>

namespace Corvanel::Weather::Helpers {

using Corvanel::Weather::Models::Implementation::TimeFormatUnits;

namespace {

// Computes sun and moon times as millisecond spans from today's midnight and prints them.
// ParseServiceTime reads the service's text, GetMoonEnd makes a span of it that may exceed one
// day, and FormatTime folds a span back into a time of day. Readings are relabelled as UTC before
// they are subtracted, which is why a day is a constant 24 hours here.
constexpr qint64 MsPerDay = 24LL * 60 * 60 * 1000;

// Milliseconds of the wall-clock reading, independent of the time zone.
qint64 WallClockMs(const QDateTime &time) {
    return QDateTime(time.date(), time.time(), Qt::UTC).toMSecsSinceEpoch();
}

// Tried in order; the first pattern that fits the whole text wins.
const char *const TimePatterns[] = {"h:mm:ss AP", "h:mm AP", "h:mm:ssAP", "h:mmAP", "H:mm:ss", "H:mm"};
const char *const DateTimePatterns[] = {
    "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
    "yyyy-MM-dd h:mm:ss AP", "yyyy-MM-dd h:mm AP", "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP",
    "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm",
};

} // namespace

SunMoonHelper::TimeSpan SunMoonHelper::SinceMidnight(const QDateTime &time, const QDate &today) {
    // Negative for a time on an earlier day: 23:00 yesterday gives minus one hour.
    return TimeSpan(WallClockMs(time) - WallClockMs(QDateTime(today, QTime(0, 0))));
}

std::optional<QDateTime> SunMoonHelper::ParseServiceTime(const QString &text, const QDate &today) {
    // English AM/PM in any letter case, as the service's own texts use.
    const QString trimmed = text.trimmed().toUpper();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QLocale english = QLocale::c();
    for (const char *pattern : TimePatterns) {
        const QTime time = english.toTime(trimmed, QString::fromLatin1(pattern));
        if (time.isValid())
            return QDateTime(today, time, Qt::LocalTime);
    }
    for (const char *pattern : DateTimePatterns) {
        const QDateTime dateTime = english.toDateTime(trimmed, QString::fromLatin1(pattern));
        // The digits are kept as read and only labelled local; no zone conversion takes place.
        if (dateTime.isValid())
            return QDateTime(dateTime.date(), dateTime.time(), Qt::LocalTime);
    }
    return std::nullopt;
}

// With a start at 20:00 today and the end text "6:30 AM", the end is first read as 06:30 today,
// lies before the start, and moves on a day to give 30.5 hours.
std::optional<SunMoonHelper::TimeSpan> SunMoonHelper::GetMoonEnd(const QDateTime &moonStart,
                                                                 const std::optional<QString> &moonEnd,
                                                                 const Corvanel::Platform::IClock &clock) {
    const QDate today = clock.LocalToday();
    const qint64 midnight = WallClockMs(QDateTime(today, QTime(0, 0)));
    const std::optional<QDateTime> end = moonEnd ? ParseServiceTime(*moonEnd, today) : std::nullopt;
    // The fallback returns before the start is compared, so it stays on today even for a later
    // start.
    if (!end)
        return TimeSpan(WallClockMs(QDateTime(today, QTime(23, 59))) - midnight);
    qint64 endMs = WallClockMs(*end);
    // An end before the start belongs to the next day.
    if (moonStart.isValid() && WallClockMs(moonStart) > endMs)
        endMs += MsPerDay;
    return TimeSpan(endMs - midnight);
}

std::optional<SunMoonHelper::TimeSpan> SunMoonHelper::GetMoonEnd(const QDateTime &moonStart,
                                                                 const std::optional<QString> &moonEnd) {
    return GetMoonEnd(moonStart, moonEnd, *Corvanel::Platform::SystemClock::Instance());
}

QString SunMoonHelper::FormatTime(const std::optional<TimeSpan> &time, const std::optional<TimeFormatUnits> &unit) {
    if (!time || !unit)
        return QStringLiteral("--");
    // The remainder takes the sign of the span, so a day is added and the remainder taken again:
    // 30.5 hours gives 06:30, minus one hour gives 23:00. The result is below one day, so it fits
    // an int.
    const qint64 ofDay = ((time->count() % MsPerDay) + MsPerDay) % MsPerDay;
    const QTime clockTime = QTime::fromMSecsSinceStartOfDay(int(ofDay));
    const QLocale invariant = QLocale::c();
    // The C locale keeps AM and PM in English whatever the user's language.
    return invariant.toString(clockTime, *unit == TimeFormatUnits::TwelveHr ? QStringLiteral("hh:mm AP")
                                                                            : QStringLiteral("HH:mm"));
}

} // namespace Corvanel::Weather::Helpers
