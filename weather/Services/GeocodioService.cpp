// SPDX-License-Identifier: MIT
#include "weather/Services/GeocodioService.h"

#include "weather/Services/ApiKeyTest.h"

namespace Corvanel::Weather::Services {

// Looks up locations for a query and country, and tests the key. The constructor prepares one
// address template for each task and keeps the key apart from them, so it enters an address only
// when a request is made. Lookups run through the base class's Fetch, the test through
// RunApiKeyTest.
GeocodioService::GeocodioService(std::shared_ptr<Platform::HttpClient> httpClient, QString token,
                                 std::shared_ptr<Platform::ILogger> logger, const Platform::ServiceEndpoints &endpoints)
    : ProviderClient(std::move(httpClient), std::move(logger))
    , _token(std::move(token))
    , _geocodioUrl(endpoints.BaseUrl(Platform::ServiceId::Geocoding)
                   + QStringLiteral("/v1.9/geocode?q={0}&country={1}&api_key={2}"))
    , _testUrl(endpoints.BaseUrl(Platform::ServiceId::Geocoding) + QStringLiteral("/v1.9/geocode?api_key={0}"))
{
}

// The request holds two separate lists. The first fills {0} to {2} of the address and ends with
// the key; the second fills {Query} and {Country} in the log texts and must stay without it.
auto GeocodioService::GetLocationsAsync(const QString &query, const QString &country,
                                        const Platform::CancellationToken &cancellationToken) const
    -> std::optional<GeocodioResponse>
{
    // Built once, on the first call. All six texts name the query before the country, matching the
    // order of the log arguments.
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching location data for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Geocodio API returned {StatusCode} for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("HTTP request failed while fetching location data for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Location data request timed out or was cancelled for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Failed to deserialize Geocodio response for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Unexpected error fetching location data for query: '{Query}' in country: '{Country}'"),
    };
    // A null text goes out as an empty value.
    return Fetch<GeocodioResponse>(
        Platform::ProviderRequest{_geocodioUrl, {query, country, _token}, {query, country}, {}}, texts,
        cancellationToken);
}

bool GeocodioService::TestApiKey(const Platform::CancellationToken &cancellationToken) const
{
    // The refusal text has no {StatusCode}, so its warning is written without the status.
    static const ApiKeyTestTexts texts{
        QStringLiteral("Testing API Key"),
        QStringLiteral("API key test failed"),
        QStringLiteral("API key test succeeded"),
        QStringLiteral("Unexpected error testing API key"),
    };
    // The key is the only value here and fills {0}, whereas in the lookup address it is {2}. The
    // empty braces after it mean no extra headers.
    return RunApiKeyTest(*_http, *_logger, _testUrl, {_token}, {}, texts, {401, 403}, cancellationToken);
}

} // namespace Corvanel::Weather::Services
