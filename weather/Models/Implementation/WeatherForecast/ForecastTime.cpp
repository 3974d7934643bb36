// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/WeatherForecast/ForecastTime.h"

#include "weather/Models/Implementation/ForecastMappingException.h"

#include "platform/Culture/Culture.h"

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
    if (!text.isNull())
        if (auto parsed = Platform::Culture::Current().ParseDateTime(text))
            return *parsed;
    Fail(text, "a date and time");
}

QDate ParseDate(const QString &text)
{
    if (!text.isNull())
        if (auto parsed = Platform::Culture::Current().ParseDate(text))
            return *parsed;
    Fail(text, "a date");
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherForecast::ForecastTime
