// SPDX-License-Identifier: MIT
#include "weather/Services/AtmosporeService.h"

#include "weather/Services/ApiKeyTest.h"

#include "platform/Time/SystemClock.h"

namespace Corvanel::Weather::Services {

// Fetches pollen forecasts and tests the user's key, with addresses and headers that the
// constructor prepares once. The forecast goes through the base class's Fetch and the test through
// RunApiKeyTest; both send the same headers, so another key needs another object. Members are
// initialised in the order the header declares them, so _apiKey has to stay ahead of _headers,
// which is built from it. Without a clock from the caller the system clock is used.
AtmosporeService::AtmosporeService(std::shared_ptr<Platform::HttpClient> httpClient, QString apiKey,
                                   std::shared_ptr<Platform::ILogger> logger,
                                   const Platform::ServiceEndpoints &endpoints,
                                   std::shared_ptr<Platform::IClock> clock)
    : ProviderClient(std::move(httpClient), std::move(logger))
    , _apiKey(std::move(apiKey))
    , _headers(BuildHeaders(_apiKey))
    , _clock(clock ? std::move(clock) : Platform::SystemClock::Instance())
    , _forecastUrlTemplate(endpoints.BaseUrl(Platform::ServiceId::Pollen)
                           + QStringLiteral("/v1/pollen?lon={0}&lat={1}&dt={2}&forecast_days={3}"))
    // A fixed point inside the service's coverage (Washington, D.C.) on a fixed day.
    , _testUrl(endpoints.BaseUrl(Platform::ServiceId::Pollen)
               + QStringLiteral("/v1/pollen?lon=-77.0369&lat=38.9072&dt=2026-05-27&forecast_days=1"))
{
}

// Static because it runs in the constructor's initialiser list, where later members do not exist
// yet; it works from its argument alone.
Platform::HttpHeaders AtmosporeService::BuildHeaders(const QString &apiKey)
{
    // Checked when a request is sent: a value with a line break fails that request.
    return Platform::HttpHeaders{{QStringLiteral("x-api-key"), apiKey},
                                 {QStringLiteral("accept"), QStringLiteral("application/json")}};
}

auto AtmosporeService::GetPollenForecastAsync(const QString &latitude, const QString &longitude, const QString &date,
                                              int forecastDays, const Platform::CancellationToken &cancellationToken) const
    -> std::optional<PollenResponse>
{
    // Built on the first call and then reused. The texts are matched to their purpose by position,
    // so their order matters: start, status, HTTP failure, timeout or cancellation, unreadable
    // answer, anything else.
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching Atmospore pollen forecast for ({Latitude}, {Longitude}) on {Date}"),
        QStringLiteral("Atmospore API returned {StatusCode} for forecast at ({Latitude}, {Longitude})"),
        QStringLiteral("HTTP request failed while fetching Atmospore pollen forecast for ({Latitude}, {Longitude})"),
        QStringLiteral("Atmospore pollen forecast request timed out or was cancelled for ({Latitude}, {Longitude})"),
        QStringLiteral("Failed to deserialize Atmospore pollen response for ({Latitude}, {Longitude})"),
        QStringLiteral("Unexpected error fetching Atmospore pollen forecast for ({Latitude}, {Longitude})"),
    };
    // Trimming serves the blank test only; a given date is passed on as it came. In Qt date
    // formats the month is a capital MM.
    const QString day = date.trimmed().isEmpty() ? _clock->LocalToday().toString(QStringLiteral("yyyy-MM-dd")) : date;
    // Every line takes the coordinates first; the Debug line then names the date it sends.
    return Fetch<PollenResponse>(Platform::ProviderRequest{_forecastUrlTemplate,
                                                           {longitude, latitude, day, forecastDays},
                                                           {latitude, longitude, day},
                                                           _headers},
                                 texts, cancellationToken);
}

// The test address has no placeholders, hence the empty value list in the call; the key travels in
// _headers.
bool AtmosporeService::TestApiKey(const Platform::CancellationToken &cancellationToken) const
{
    // The second text contains {StatusCode}, so RunApiKeyTest adds the status to that warning.
    static const ApiKeyTestTexts texts{
        QStringLiteral("Testing Atmospore API key"),
        QStringLiteral("Atmospore API key test failed with status {StatusCode}"),
        QStringLiteral("Atmospore API key test succeeded"),
        QStringLiteral("Unexpected error testing Atmospore API key"),
    };
    return RunApiKeyTest(*_http, *_logger, _testUrl, {}, _headers, texts, {401, 403}, cancellationToken);
}

} // namespace Corvanel::Weather::Services
