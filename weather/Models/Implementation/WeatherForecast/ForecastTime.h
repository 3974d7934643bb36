// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime {

// The service's local wall-clock time texts; a null or unreadable text throws
// ForecastMappingException. A day text must carry no time of day.
//
// Times of a location are wall-clock values held as Qt::UTC (the fields as the service
// wrote them), so no DST rule of the machine can shift or invalidate them; compare them only
// with values made the same way (ToWallClock, LocationNow). A text with an offset gives the
// wall clock at that offset.
QDateTime ParseDateTime(const QString &text);
QDate ParseDate(const QString &text);

// The same date and time fields, as Qt::UTC.
QDateTime ToWallClock(const QDateTime &value);

// The location's wall clock now: UTC plus the answer's offset when it names one, else the
// machine's local time.
QDateTime LocationNow(const QDateTime &utcNow, std::optional<int> utcOffsetSeconds, const QDateTime &machineLocalNow);

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime
