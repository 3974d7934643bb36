// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/WeatherForecast/ForecastTime.h"

#include "weather/Models/Implementation/ForecastMappingException.h"

#include "platform/Culture/Culture.h"
#include "platform/Dates/IsoDateTime.h"

namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime {

namespace {

// The text itself stays out of the message: it comes from outside and may reach a log.
[[noreturn]] void Fail(const QString &text, const char *expected)
{
    throw ForecastMappingException(std::string(text.isNull() ? "A time text is missing" : "A time text is unreadable")
                                   + "; expected " + expected + ".");
}

} // namespace

QDateTime ParseDateTime(const QString &text)
{
    // The wall-clock fields as sent, as Qt::UTC: the machine's own zone and its DST gaps
    // play no part in a time of the location.
    if (!text.isNull())
        if (auto parsed = Platform::IsoDateTime::Parse(QStringView(text).trimmed()))
            return QDateTime(parsed->Date, parsed->Time, Qt::UTC);
    Fail(text, "a date and time");
}

QDate ParseDate(const QString &text)
{
    if (!text.isNull())
        if (auto parsed = Platform::Culture::Current().ParseDate(text))
            return *parsed;
    Fail(text, "a date");
}

QDateTime ToWallClock(const QDateTime &value)
{
    return QDateTime(value.date(), value.time(), Qt::UTC);
}

QDateTime LocationNow(const QDateTime &utcNow, std::optional<int> utcOffsetSeconds, const QDateTime &machineLocalNow)
{
    if (utcOffsetSeconds)
        return ToWallClock(utcNow.toUTC().addSecs(*utcOffsetSeconds));
    return ToWallClock(machineLocalNow);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime
