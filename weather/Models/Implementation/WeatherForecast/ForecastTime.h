// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime {

// The service's local wall-clock time texts, read with the current culture's parser; a null
// or unreadable text throws ForecastMappingException. A day text must carry no time of day.
QDateTime ParseDateTime(const QString &text);
QDate ParseDate(const QString &text);

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime
