// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::Gdacs::GdacsResponse;

// Asks for the disaster events around one point and returns what the shared JSON stream frame
// makes of the answer. GetCombinedAlertsAsync runs this call on its own thread while two workers
// fetch the other services.
std::optional<GdacsResponse> WeatherAlertService::GetGdacsAlertsAsync(
    const QString& latitude, const QString& longitude, const Platform::CancellationToken& cancellationToken) const
{
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching GDACS alerts for ({Latitude}, {Longitude})"),
        QStringLiteral("GDACS API returned {StatusCode} for ({Latitude}, {Longitude})"),
        QStringLiteral("HTTP request failed while fetching GDACS alerts for ({Latitude}, {Longitude})"),
        QStringLiteral("GDACS request timed out or was cancelled for ({Latitude}, {Longitude})"),
        QStringLiteral("Failed to deserialize GDACS response for ({Latitude}, {Longitude})"),
        QStringLiteral("Unexpected error fetching GDACS alerts for ({Latitude}, {Longitude})"),
    };
    // The coordinates are listed twice because the first pair fills the address and the second the
    // log lines: 48.2 and 16.4 give ?lat=48.2&lon=16.4.
    return FetchJsonStream<GdacsResponse>(
        {BaseUrl(Platform::ServiceId::Gdacs) + QStringLiteral("/gdacsapi/api/events/geteventlist/MAP?lat={0}&lon={1}"),
         {latitude, longitude},
         {latitude, longitude}},
        texts, cancellationToken);
}

} // namespace Corvanel::Weather::Services
