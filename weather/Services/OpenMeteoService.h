// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/CurrentAirQuality/AirQualityResponse.h"
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherResponse.h"
#include "weather/Models/Services/OpenMeteo/DailyWeather/DailyWeatherResponse.h"
#include "weather/Models/Services/OpenMeteo/HourlyWeather/HourlyWeatherResponse.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// Client of the Open-Meteo forecast, archive and air-quality hosts. Each operation sends one
// GET, blocks until it has ended and yields the answer or nothing (every failure is logged).
class OpenMeteoService : public Platform::ProviderClient
{
public:
    using CurrentWeatherResponse = Models::Services::OpenMeteo::CurrentWeather::CurrentWeatherResponse;
    using HourlyWeatherResponse = Models::Services::OpenMeteo::HourlyWeather::HourlyWeatherResponse;
    using DailyWeatherResponse = Models::Services::OpenMeteo::DailyWeather::DailyWeatherResponse;
    using AirQualityResponse = Models::Services::OpenMeteo::CurrentAirQuality::AirQualityResponse;

    // The default for endpoints is a temporary that dies when the construction expression ends, so
    // the constructor must copy out what it needs. The fields below hold QString values, not a
    // reference to endpoints.
    OpenMeteoService(std::shared_ptr<Platform::HttpClient> httpClient, std::shared_ptr<Platform::ILogger> logger,
                     const Platform::ServiceEndpoints &endpoints = {});

    // The coordinates arrive as text, so the caller settles the number format and precision. Both
    // are plain QString, so swapped arguments still compile: latitude comes first.
    std::optional<CurrentWeatherResponse> GetCurrentWeatherAsync(const QString &latitude, const QString &longitude,
                                                                 const Platform::CancellationToken &cancellationToken = {}) const;
    std::optional<HourlyWeatherResponse> GetHourlyForecastAsync(const QString &latitude, const QString &longitude,
                                                                const Platform::CancellationToken &cancellationToken = {}) const;
    // dateValue goes out as both start_date and end_date.
    std::optional<HourlyWeatherResponse> GetYesterdayHourlyForecastAsync(
        const QString &latitude, const QString &longitude, const QString &dateValue,
        const Platform::CancellationToken &cancellationToken = {}) const;
    // forecastDays stands before the token, so a caller that wants cancellation has to spell out
    // the day count too, as in (latitude, longitude, 7, token).
    std::optional<DailyWeatherResponse> GetDailyForecastAsync(const QString &latitude, const QString &longitude,
                                                              int forecastDays = 7,
                                                              const Platform::CancellationToken &cancellationToken = {}) const;
    // Unlike the hourly counterpart, this takes the two ends of the date range separately. All
    // four leading parameters are QString, so the compiler can't catch a start date and end date
    // given in the wrong order.
    std::optional<DailyWeatherResponse> GetYesterdayDailyForecastAsync(
        const QString &latitude, const QString &longitude, const QString &startDateValue, const QString &endDateValue,
        const Platform::CancellationToken &cancellationToken = {}) const;
    std::optional<AirQualityResponse> GetCurrentAirQualityAsync(const QString &latitude, const QString &longitude,
                                                                const Platform::CancellationToken &cancellationToken = {}) const;

private:
    // The three base URLs are const: they get their values during construction, and the const
    // request methods can read them without locking. Const members also rule out assigning one
    // service object to another.
    const QString _baseForecastUrl;
    const QString _baseHistoricalUrl;
    const QString _baseAqiUrl;
};

} // namespace Corvanel::Weather::Services
