// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// What an alert time is relative to. The services mix them: a text with a designator is
// converted to this machine's local time, a text without one is kept as written, and epoch
// times (DWD) are UTC.
enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time of an alert with its kind. Value's Qt::TimeSpec follows the kind: Qt::UTC for
// Utc, Qt::LocalTime for Local; an Unspecified value holds the fields as written in Qt::UTC, so
// no daylight-saving rule of this machine shifts them.
struct AlertDateTime
{
    QDateTime Value;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static AlertDateTime Utc(const QDateTime &instant) { return {instant.toUTC(), DateTimeKind::Utc}; }
    static AlertDateTime Local(const QDateTime &instant) { return {instant.toLocalTime(), DateTimeKind::Local}; }
    static AlertDateTime Unspecified(QDate date, QTime time) { return {QDateTime(date, time, Qt::UTC), DateTimeKind::Unspecified}; }

    // The same fields of the same kind (an Unspecified time names no instant to compare by).
    friend bool operator==(const AlertDateTime &a, const AlertDateTime &b)
    {
        return a.Kind == b.Kind && a.Value.date() == b.Value.date() && a.Value.time() == b.Value.time();
    }
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
