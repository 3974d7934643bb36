// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmResponse.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

namespace {

using Services::WeatherAlert::Meteoalarm::MeteoalarmAlertResponse;

// Meteoalarm's awareness levels 1 to 4 are the four severity words in rising order.
QString MapAwarenessLevelToSeverity(std::optional<int> awarenessLevel)
{
    static const QString Words[] = {QStringLiteral("Minor"), QStringLiteral("Moderate"), QStringLiteral("Severe"),
                                    QStringLiteral("Extreme")};
    if (!awarenessLevel || *awarenessLevel < 1 || *awarenessLevel > 4)
        return QStringLiteral("Unknown");
    return Words[*awarenessLevel - 1];
}

} // namespace

void CombinedWeatherAlertInformation::MapMeteoalarm(const Services::WeatherAlert::Meteoalarm::MeteoalarmResponse *data)
{
    if (!data)
        return;
    // Meteoalarm is merged first, so the region code can only be its country.
    if (data->Alerts && !data->Alerts->empty() && RegionCode.isNull())
        RegionCode = data->Country;
    MapEntries(AlertSources::Meteoalarm, data->Alerts, [](const MeteoalarmAlertResponse &alert, WeatherAlertItem &item) {
        item.Id = alert.Id;
        item.Event = alert.Event;
        item.Headline = alert.Headline;
        item.Description = alert.Description;
        item.Instruction = alert.Instruction;
        // The service's own word wins, even an empty one; only its absence asks the level.
        item.Severity = alert.Severity.isNull() ? MapAwarenessLevelToSeverity(alert.AwarenessLevel) : alert.Severity;
        item.Certainty = alert.Certainty;
        item.Urgency = alert.Urgency;
        item.AreaDescription = alert.Area;
        item.SenderName = alert.SenderName;
        item.Onset = ParseDateTime(alert.Onset);
        item.Expires = ParseDateTime(alert.Expires);
        item.Effective = ParseDateTime(alert.Effective);
        return true;
    });
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
