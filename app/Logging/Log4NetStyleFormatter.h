// SPDX-License-Identifier: MIT
#pragma once

#include "app/Logging/LogEvent.h"

#include <QLocale>
#include <QString>

namespace Corvanel::Weather::Logging {

// The line layout of the log file, in the manner of the classic log4net layout:
// 2024-05-01 08:30:00,123 [INFO ] "Corvanel.Weather.Services.WeatherBackgroundService" - message
// followed by the exception's text on the next line when there is one. Holds no state.
class Log4NetStyleFormatter {
public:
    // Appends the event's line (and exception line), each ended by the platform's line end.
    static void Format(const LogEvent &event, QString &output, const QLocale &locale = QLocale());
    static QString Format(const LogEvent &event, const QLocale &locale = QLocale());

    // Five characters for each of the six levels.
    static QString LevelText(Corvanel::Platform::LogLevel level);
    static QString Timestamp(const QDateTime &localTime);

    static const QString &LineEnd();
};

} // namespace Corvanel::Weather::Logging
