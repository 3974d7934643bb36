// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::Emsc::EmscResponse;

std::optional<EmscResponse> WeatherAlertService::GetEmscAlertsAsync(const QString& latitude, const QString& longitude,
                                                                    int radiusKm,
                                                                    const Platform::CancellationToken& cancellationToken) const
{
    static const WeatherAlertTextFrameTexts texts{
        QStringLiteral("Fetching EMSC earthquake alerts for ({Latitude}, {Longitude}) within {Radius}km"),
        QStringLiteral("Error fetching EMSC alerts for ({Latitude}, {Longitude})"),
    };
    // No time window, ordering or magnitude floor: the service's defaults choose the events. The
    // radius goes in as plain digits whatever the culture, so the query always reads the same.
    return FetchJsonText<EmscResponse>(
        {BaseUrl(Platform::ServiceId::Emsc)
             + QStringLiteral("/fdsnws/event/1/query?format=json&limit=100&latitude={0}&longitude={1}&maxradiuskm={2}"),
         {latitude, longitude, radiusKm},
         {latitude, longitude, radiusKm}},
        texts, cancellationToken);
}

} // namespace Corvanel::Weather::Services
