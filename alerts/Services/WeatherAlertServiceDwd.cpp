// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

using Models::Services::WeatherAlert::Dwd::DwdAlertsResponse;

std::optional<DwdAlertsResponse> WeatherAlertService::GetDwdAlertsAsync(const QString& latitude, const QString& longitude,
                                                                        const Platform::CancellationToken& cancellationToken) const
{
    static const WeatherAlertTextFrameTexts texts{
        QStringLiteral("Fetching DWD weather warnings for ({Latitude}, {Longitude})"),
        QStringLiteral("Error fetching DWD alerts for ({Latitude}, {Longitude})"),
    };
    // One file for the whole country, the same for every point; the coordinates only go into
    // the log lines.
    return FetchJsonText<DwdAlertsResponse>(
        {BaseUrl(Platform::ServiceId::Dwd) + QStringLiteral("/DWD/warnungen/warnapp/json/warnings.json"),
         {},
         {latitude, longitude}},
        texts, cancellationToken);
}

} // namespace Corvanel::Weather::Services
