// SPDX-License-Identifier: MIT
#include "weather/Services/IpGeoService.h"

#include "weather/Services/ApiKeyTest.h"

namespace Corvanel::Weather::Services {

// Fetches sun and moon data for a pair of coordinates, and tests the key. The constructor prepares
// one address template for each task and stores the key separately, to be filled in per request.
// Data requests run through the base class's Fetch, the test through RunApiKeyTest.
IpGeoService::IpGeoService(std::shared_ptr<Platform::HttpClient> httpClient, QString token,
                           std::shared_ptr<Platform::ILogger> logger, const Platform::ServiceEndpoints &endpoints)
    : ProviderClient(std::move(httpClient), std::move(logger))
    , _token(std::move(token))
    , _astronomyUrl(endpoints.BaseUrl(Platform::ServiceId::Astronomy)
                    + QStringLiteral("/v2/astronomy?apiKey={0}&lat={1}&long={2}"))
    , _testUrl(endpoints.BaseUrl(Platform::ServiceId::Astronomy) + QStringLiteral("/v2/astronomy?apiKey={0}"))
{
}

// Address values and log arguments are separate lists. The key comes first in the address list, as
// {0}, followed by latitude and longitude; the log list holds the coordinates alone, which keeps
// the key out of the log texts.
auto IpGeoService::GetSunMoonDataAsync(const QString &latitude, const QString &longitude,
                                       const Platform::CancellationToken &cancellationToken) const
    -> std::optional<SunMoonDataResponse>
{
    // Built once, on the first call. The texts are told apart by position, so a swap would log the
    // wrong reason.
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching sun/moon data for ({Latitude}, {Longitude})"),
        QStringLiteral("IpGeo API returned {StatusCode} for sun/moon data at ({Latitude}, {Longitude})"),
        QStringLiteral("HTTP request failed while fetching sun/moon data for ({Latitude}, {Longitude})"),
        QStringLiteral("Sun/moon data request timed out or was cancelled for ({Latitude}, {Longitude})"),
        QStringLiteral("Failed to deserialize IpGeo sun/moon response for ({Latitude}, {Longitude})"),
        QStringLiteral("Unexpected error fetching sun/moon data for ({Latitude}, {Longitude})"),
    };
    return Fetch<SunMoonDataResponse>(
        Platform::ProviderRequest{_astronomyUrl, {_token, latitude, longitude}, {latitude, longitude}, {}}, texts,
        cancellationToken);
}

bool IpGeoService::TestApiKey(const Platform::CancellationToken &cancellationToken) const
{
    // Without a {StatusCode} in the refusal text, the warning does not show which status came
    // back.
    static const ApiKeyTestTexts texts{
        QStringLiteral("Testing API Key"),
        QStringLiteral("API key test failed"),
        QStringLiteral("API key test succeeded"),
        QStringLiteral("Unexpected error testing API key"),
    };
    // The key fills {0}, the same position as in the data address, but no coordinates are sent. A
    // 401 or 403 gives false.
    return RunApiKeyTest(*_http, *_logger, _testUrl, {_token}, {}, texts, {401, 403}, cancellationToken);
}

} // namespace Corvanel::Weather::Services
