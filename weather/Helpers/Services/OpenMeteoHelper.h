// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/ProviderEnvironment.h"
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"
#include "weather/Services/OpenMeteoService.h"

#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Helpers::Services {

// The entry point for Open-Meteo data: each builder sends one request through the helper's one
// shared HTTP client (10 s per request), blocks until it has ended and maps the answer into
// records. A failed request gives none (logged by the client through the caller's logger), and so
// does an hourly or daily block whose time series is empty; an answer that cannot be mapped,
// including one without the block it was asked for or without that block's "time" series,
// throws ForecastMappingException. Safe to call from several
// threads at once; call it on workers, never on the UI thread.
class OpenMeteoHelper
{
public:
    using DetailedForecastPoint = Models::Implementation::WeatherForecast::DetailedForecastPoint;
    using HourlyForecastPoint = Models::Implementation::WeatherForecast::HourlyForecastPoint;
    using DailyForecastPoint = Models::Implementation::WeatherForecast::DailyForecastPoint;
    using AirQualityPoint = Models::Implementation::AirQuality::AirQualityPoint;
    using HourlyForecast = std::optional<std::vector<std::shared_ptr<HourlyForecastPoint>>>;
    using DailyForecast = std::optional<std::vector<std::shared_ptr<DailyForecastPoint>>>;
    using Logger = std::shared_ptr<Platform::ILogger>;
    using Token = Platform::CancellationToken;

    static constexpr std::chrono::milliseconds RequestTimeout{10'000};

    explicit OpenMeteoHelper(ProviderEnvironment environment = {});

    // Null when the service gave nothing usable.
    std::shared_ptr<DetailedForecastPoint> BuildCurrentForecastAsync(const QString &latitude, const QString &longitude,
                                                                     const Logger &logger = {}, const Token &token = {}) const;
    // Today's and tomorrow's hours, the present hour of the location flagged current.
    HourlyForecast BuildHourlyForecastAsync(const QString &latitude, const QString &longitude, const Logger &logger = {},
                                            const Token &token = {}) const;
    // forecastDays days from today, today flagged current.
    DailyForecast BuildDailyForecastAsync(const QString &latitude, const QString &longitude, int forecastDays,
                                          const Logger &logger = {}, const Token &token = {}) const;
    // The hours of dateValue ("yyyy-MM-dd") from the archive.
    HourlyForecast BuildYesterdayHourlyForecastAsync(const QString &latitude, const QString &longitude,
                                                     const QString &dateValue, const Logger &logger = {},
                                                     const Token &token = {}) const;
    // The days from startDateValue to endDateValue ("yyyy-MM-dd") from the archive.
    DailyForecast BuildYesterdayDailyForecastAsync(const QString &latitude, const QString &longitude,
                                                   const QString &startDateValue, const QString &endDateValue,
                                                   const Logger &logger = {}, const Token &token = {}) const;
    std::optional<AirQualityPoint> BuildAirQualityPointAsync(const QString &latitude, const QString &longitude,
                                                             const Logger &logger = {}, const Token &token = {}) const;

private:
    Weather::Services::OpenMeteoService CreateService(const Logger &logger) const;
    HourlyForecast InternalBuildHourlyForecast(
        const std::optional<Weather::Services::OpenMeteoService::HourlyWeatherResponse> &answer,
        const char *subject) const;
    DailyForecast InternalBuildDailyForecast(
        const std::optional<Weather::Services::OpenMeteoService::DailyWeatherResponse> &answer,
        const char *subject) const;
    QDateTime LocationNow(const Models::Services::OpenMeteo::Base::BaseResponse &answer) const;

    const ProviderEnvironment _environment;
    const std::shared_ptr<Platform::IClock> _clock;
    const std::shared_ptr<Platform::HttpClient> _sharedHttpClient;
};

} // namespace Corvanel::Weather::Helpers::Services
