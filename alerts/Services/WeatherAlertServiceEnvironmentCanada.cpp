// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

#include "platform/Xml/XmlContractReader.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse;

// Fetches one province's feed and reads it as XML inside a callback that the shared frame runs on
// the response. The parsed feed leaves the callback through a captured local, not through a return
// value as in the JSON services. A provinceCode of "ON" is lower-cased in the path, giving
// /rss/warning/on_e.xml.
std::optional<EnvironmentCanadaResponse> WeatherAlertService::GetEnvironmentCanadaAlertsAsync(
    const QString& latitude, const QString& longitude, const QString& provinceCode,
    const Platform::CancellationToken& cancellationToken) const
{
    static const Platform::ProviderLogTexts texts{
        QStringLiteral("Fetching Environment Canada alerts for ({Latitude}, {Longitude}) in province: {ProvinceCode}"),
        QStringLiteral("Environment Canada API returned {StatusCode} for ({Latitude}, {Longitude}) in province {ProvinceCode}"),
        QStringLiteral("HTTP request failed while fetching Environment Canada alerts for ({Latitude}, {Longitude}) in {ProvinceCode}"),
        QStringLiteral("Environment Canada request timed out or was cancelled for ({Latitude}, {Longitude}) in {ProvinceCode}"),
        QStringLiteral("Failed to deserialize Environment Canada response for ({Latitude}, {Longitude}) in {ProvinceCode}"),
        QStringLiteral("Unexpected error fetching Environment Canada alerts for ({Latitude}, {Longitude}) in {ProvinceCode}"),
    };
    // Starts empty and is set only by the callback's last step, so a call that fails earlier
    // returns none. The callback holds it by reference and must therefore have ended before this
    // method returns.
    std::optional<EnvironmentCanadaResponse> result;
    // The feed is keyed by province alone; the coordinates only go into the log lines.
    WeatherAlertFrame::RunStream(
        *_http, *_logger,
        {BaseUrl(Platform::ServiceId::EnvironmentCanada) + QStringLiteral("/rss/warning/{0}_e.xml"),
         {WeatherAlertUrlValue::RegionCode(provinceCode)},
         {latitude, longitude, provinceCode}},
        texts, cancellationToken,
        [&result](Platform::HttpResponse& response, const Platform::CancellationToken& token) {
            // The XML reader needs the whole document; the client's body cap bounds it.
            const QByteArray body = response.ReadAll(token);
            // Only the parsing is inside the try: an exception from ReadAll, such as one for a
            // cancelled read, leaves the callback with its own type.
            try {
                result = Platform::ReadXmlContract<EnvironmentCanadaResponse>(body);
            } catch (const Platform::XmlContractError& error) {
                // Keeps the reader's message but changes the type, so the frame needs no knowledge
                // of the XML reader.
                throw WeatherAlertFormatError(error.what());
            }
        });
    return result;
}

} // namespace Corvanel::Weather::Services
