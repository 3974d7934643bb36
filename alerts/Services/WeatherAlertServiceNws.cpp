// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::Nws::NwsAlertsResponse;

// Asks for the active United States alerts at one point and returns the parsed answer or none from
// the shared JSON stream frame. Both coordinates go into the single query key point, with the
// comma taken from the template and not from a value: 39.7 and -104.9 give ?point=39.7,-104.9. In
// a combined call it runs on a worker, beside Meteoalarm.
std::optional<NwsAlertsResponse> WeatherAlertService::GetNwsAlertsAsync(
    const QString& latitude, const QString& longitude, const Platform::CancellationToken& cancellationToken) const
{
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching NWS alerts for ({Latitude}, {Longitude})"),
        QStringLiteral("NWS API returned {StatusCode} for ({Latitude}, {Longitude})"),
        QStringLiteral("HTTP request failed while fetching NWS alerts for ({Latitude}, {Longitude})"),
        QStringLiteral("NWS request timed out or was cancelled for ({Latitude}, {Longitude})"),
        QStringLiteral("Failed to deserialize NWS response for ({Latitude}, {Longitude})"),
        QStringLiteral("Unexpected error fetching NWS alerts for ({Latitude}, {Longitude})"),
    };
    // The service answers GeoJSON without being asked: no Accept header goes out.
    return FetchJsonStream<NwsAlertsResponse>(
        {BaseUrl(Platform::ServiceId::Nws) + QStringLiteral("/alerts/active?point={0},{1}"),
         {latitude, longitude},
         {latitude, longitude}},
        texts, cancellationToken);
}

} // namespace Corvanel::Weather::Services
