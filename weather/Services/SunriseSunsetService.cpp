// SPDX-License-Identifier: MIT
#include "weather/Services/SunriseSunsetService.h"

namespace Corvanel::Weather::Services {

// Gets sunrise and sunset data for one pair of coordinates. The constructor joins the configured
// base URL and a query template once, and each request passes that template with its coordinates
// to the inherited Fetch, which yields the parsed answer or nothing.
SunriseSunsetService::SunriseSunsetService(std::shared_ptr<Platform::HttpClient> httpClient,
                                           std::shared_ptr<Platform::ILogger> logger,
                                           const Platform::ServiceEndpoints &endpoints)
    : ProviderClient(std::move(httpClient), std::move(logger))
    , _astronomyUrl(endpoints.BaseUrl(Platform::ServiceId::SunMoon) + QStringLiteral("/json?lat={0}&lng={1}"))
{
}

auto SunriseSunsetService::GetSunriseSunsetAsync(const QString &latitude, const QString &longitude,
                                                 const Platform::CancellationToken &cancellationToken) const
    -> std::optional<SunriseSunsetResponse>
{
    // Shared by all calls after the first one builds it, so no coordinates may be written into
    // these texts; they come with each request.
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching sunrise/sunset data for ({Latitude}, {Longitude})"),
        QStringLiteral("SunriseSunset API returned {StatusCode} for ({Latitude}, {Longitude})"),
        QStringLiteral("HTTP request failed while fetching sunrise/sunset data for ({Latitude}, {Longitude})"),
        QStringLiteral("Sunrise/sunset data request timed out or was cancelled for ({Latitude}, {Longitude})"),
        QStringLiteral("Failed to deserialize SunriseSunset response for ({Latitude}, {Longitude})"),
        QStringLiteral("Unexpected error fetching sunrise/sunset data for ({Latitude}, {Longitude})"),
    };
    // Latitude precedes longitude in both lists, matching {0} and {1} in the URL and the named
    // placeholders in the log texts. For example, 52.5 and 13.4 give lat=52.5&lng=13.4.
    return Fetch<SunriseSunsetResponse>(
        Platform::ProviderRequest{_astronomyUrl, {latitude, longitude}, {latitude, longitude}, {}}, texts,
        cancellationToken);
}

} // namespace Corvanel::Weather::Services
