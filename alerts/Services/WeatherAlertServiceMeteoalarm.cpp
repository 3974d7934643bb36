// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::Meteoalarm::MeteoalarmResponse;

// Asks for the European alerts at one point through the shared JSON stream frame, which yields the
// parsed answer or none. GetCombinedAlertsAsync calls it on a worker through a copy of the
// service; the copy shares the same HTTP client and logger.
std::optional<MeteoalarmResponse> WeatherAlertService::GetMeteoalarmAlertsAsync(
    const QString& latitude, const QString& longitude, const Platform::CancellationToken& cancellationToken) const
{
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching Meteoalarm alerts for ({Latitude}, {Longitude})"),
        QStringLiteral("Meteoalarm API returned {StatusCode} for ({Latitude}, {Longitude})"),
        QStringLiteral("HTTP request failed while fetching Meteoalarm alerts for ({Latitude}, {Longitude})"),
        QStringLiteral("Meteoalarm request timed out or was cancelled for ({Latitude}, {Longitude})"),
        QStringLiteral("Failed to deserialize Meteoalarm response for ({Latitude}, {Longitude})"),
        QStringLiteral("Unexpected error fetching Meteoalarm alerts for ({Latitude}, {Longitude})"),
    };
    // Latitude must come first in both lists, since {0} and {1} are filled by position; both are
    // QString, so a swap would still compile.
    return FetchJsonStream<MeteoalarmResponse>(
        {BaseUrl(Platform::ServiceId::Meteoalarm) + QStringLiteral("/v1/alerts?lat={0}&lon={1}"),
         {latitude, longitude},
         {latitude, longitude}},
        texts, cancellationToken);
}

} // namespace Corvanel::Weather::Services
