// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::Bom::BomAlertsResponse;

// Turns a state code into the address of that state's warning file and lets the shared JSON stream
// frame fetch and read it. RegionCode lower-cases the code, so "NSW" asks for
// /fwo/nsw/warnings/nsw.warnings.json, and one URL value fills both {0} places.
std::optional<BomAlertsResponse> WeatherAlertService::GetBomAlertsAsync(
    const QString& latitude, const QString& longitude, const QString& stateCode,
    const Platform::CancellationToken& cancellationToken) const
{
    // The rows are told apart by position alone, so their order must stay. Only the second has
    // {StatusCode}, ahead of the three values that LogArguments supplies in placeholder order.
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching BOM alerts for ({Latitude}, {Longitude}) in state: {StateCode}"),
        QStringLiteral("BOM API returned {StatusCode} for ({Latitude}, {Longitude}) in state {StateCode}"),
        QStringLiteral("HTTP request failed while fetching BOM alerts for ({Latitude}, {Longitude}) in {StateCode}"),
        QStringLiteral("BOM request timed out or was cancelled for ({Latitude}, {Longitude}) in {StateCode}"),
        QStringLiteral("Failed to deserialize BOM response for ({Latitude}, {Longitude}) in {StateCode}"),
        QStringLiteral("Unexpected error fetching BOM alerts for ({Latitude}, {Longitude}) in {StateCode}"),
    };
    // The one file per state sits under the code twice; the log lines show the code as passed.
    return FetchJsonStream<BomAlertsResponse>(
        {BaseUrl(Platform::ServiceId::Bom) + QStringLiteral("/fwo/{0}/warnings/{0}.warnings.json"),
         {WeatherAlertUrlValue::RegionCode(stateCode)},
         {latitude, longitude, stateCode}},
        texts, cancellationToken);
}

} // namespace Corvanel::Weather::Services
