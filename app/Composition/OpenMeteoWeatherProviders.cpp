// SPDX-License-Identifier: MIT
#include "app/Composition/OpenMeteoWeatherProviders.h"

#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

namespace Corvanel::Weather::Services {

// Passes each request of the refresh cycle on to one of two shared helpers and hands the helper's
// result straight back. Six of the data sets come from the Open-Meteo helper and the sun and moon
// times from the other. Nothing is checked, cached or retried here, and an exception from a helper
// reaches the caller. Both pointers must be non-null, since the calls dereference them.
OpenMeteoWeatherProviders::OpenMeteoWeatherProviders(
    std::shared_ptr<const Helpers::Services::OpenMeteoHelper> openMeteo,
    std::shared_ptr<const Helpers::Services::SunriseSunsetHelper> sunriseSunset)
    : _openMeteo(std::move(openMeteo))
    , _sunriseSunset(std::move(sunriseSunset))
{
}

// The logger and token belong to this one call and are not kept, so the object carries nothing
// over from one refresh to the next.
Stores::DetailedForecastPointPtr OpenMeteoWeatherProviders::BuildCurrentForecast(const QString &latitude, const QString &longitude,
                                                                                 const LoggerPointer &logger, const Token &token)
{
    return _openMeteo->BuildCurrentForecastAsync(latitude, longitude, logger, token);
}

// An empty optional goes back as it came, which keeps "no answer" distinct from a list that is
// present but has no hours.
std::optional<Stores::HourlyForecastList> OpenMeteoWeatherProviders::BuildHourlyForecast(const QString &latitude,
                                                                                         const QString &longitude,
                                                                                         const LoggerPointer &logger,
                                                                                         const Token &token)
{
    return _openMeteo->BuildHourlyForecastAsync(latitude, longitude, logger, token);
}

// The number of days is neither clamped nor checked on the way, so any limit on it has to come
// from the caller or the helper.
std::optional<Stores::DailyForecastList> OpenMeteoWeatherProviders::BuildDailyForecast(const QString &latitude,
                                                                                       const QString &longitude, int days,
                                                                                       const LoggerPointer &logger,
                                                                                       const Token &token)
{
    return _openMeteo->BuildDailyForecastAsync(latitude, longitude, days, logger, token);
}

std::optional<Stores::AirQualityRecord> OpenMeteoWeatherProviders::BuildAirQualityPoint(const QString &latitude,
                                                                                        const QString &longitude,
                                                                                        const LoggerPointer &logger,
                                                                                        const Token &token)
{
    return _openMeteo->BuildAirQualityPointAsync(latitude, longitude, logger, token);
}

// The caller decides which day counts as yesterday: the date is handed on as text, with no clock
// or time zone consulted here.
std::optional<Stores::HourlyForecastList> OpenMeteoWeatherProviders::BuildYesterdayHourlyForecast(
    const QString &latitude, const QString &longitude, const QString &date, const LoggerPointer &logger, const Token &token)
{
    return _openMeteo->BuildYesterdayHourlyForecastAsync(latitude, longitude, date, logger, token);
}

// Four neighbouring arguments are QString, so the compiler would not notice a swap; the start date
// has to stay ahead of the end date.
std::optional<Stores::DailyForecastList> OpenMeteoWeatherProviders::BuildYesterdayDailyForecast(
    const QString &latitude, const QString &longitude, const QString &startDate, const QString &endDate,
    const LoggerPointer &logger, const Token &token)
{
    return _openMeteo->BuildYesterdayDailyForecastAsync(latitude, longitude, startDate, endDate, logger, token);
}

// The one data set that does not go through _openMeteo, so it depends only on the second
// constructor argument.
Stores::OptionalSunMoonPoint OpenMeteoWeatherProviders::BuildSunMoonPoint(const QString &latitude, const QString &longitude,
                                                                         const LoggerPointer &logger, const Token &token)
{
    return _sunriseSunset->BuildSunMoonPointAsync(latitude, longitude, logger, token);
}

} // namespace Corvanel::Weather::Services
