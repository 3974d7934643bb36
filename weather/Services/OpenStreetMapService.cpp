// SPDX-License-Identifier: MIT
#include "weather/Services/OpenStreetMapService.h"

namespace Corvanel::Weather::Services {

// Looks up addresses by sending a free-text query and a country filter to the search endpoint. The
// constructor fixes the URL template once, with {0} for the country and {1} for the query, and
// each lookup hands that template, its values and its log texts to the inherited Fetch, which
// yields the hits or nothing.
OpenStreetMapService::OpenStreetMapService(std::shared_ptr<Platform::HttpClient> httpClient,
                                           std::shared_ptr<Platform::ILogger> logger,
                                           const Platform::ServiceEndpoints &endpoints)
    : ProviderClient(std::move(httpClient), std::move(logger))
    , _openStreetMapUrl(endpoints.BaseUrl(Platform::ServiceId::AddressSearch)
                        + QStringLiteral("/search?format=json&addressdetails=1&countrycodes={0}&q={1}"))
{
    // The httpClient parameter has already been moved from, so the client is reached through the
    // inherited _http. The client is shared, so the header also applies to its other users.
    _http->TryAddDefaultHeader(QStringLiteral("User-Agent"), UserAgent);
}

auto OpenStreetMapService::GetLocationsAsync(const QString &query, const QString &country,
                                             const Platform::CancellationToken &cancellationToken) const
    -> std::optional<Hits>
{
    // Built on the first call and reused afterwards, so the texts keep named placeholders instead
    // of the values of one search.
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching location data for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("OpenStreetMap API returned {StatusCode} for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("HTTP request failed while fetching location data for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Location data request timed out or was cancelled for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Failed to deserialize OpenStreetMap response for query: '{Query}' in country: '{Country}'"),
        QStringLiteral("Unexpected error fetching location data for query: '{Query}' in country: '{Country}'"),
    };
    // The two lists differ in order on purpose: {country, query} follows {0} and {1} in the URL,
    // while {query, country} follows {Query} and {Country} in the log texts.
    return Fetch<Hits>(Platform::ProviderRequest{_openStreetMapUrl, {country, query}, {query, country}, {}}, texts,
                       cancellationToken);
}

} // namespace Corvanel::Weather::Services
