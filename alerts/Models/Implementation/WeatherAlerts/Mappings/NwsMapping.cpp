// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertsResponse.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

void CombinedWeatherAlertInformation::MapNws(const Services::WeatherAlert::Nws::NwsAlertsResponse *data)
{
    if (!data)
        return;
    // Every feature with properties becomes an item, whatever its status or times; the fields
    // already carry the Common Alerting Protocol's names and words, so they are copied as sent.
    MapEntries(AlertSources::Nws, data->Features,
               [](const Services::WeatherAlert::Nws::NwsAlertResponse &feature, WeatherAlertItem &item) {
                   if (!feature.Properties)
                       return false;
                   const auto &alert = *feature.Properties;
                   item.Description = alert.Description;
                   item.Severity = alert.Severity;
                   item.Certainty = alert.Certainty;
                   item.Urgency = alert.Urgency;
                   item.Id = alert.Id; // the alert's id, not the feature's
                   item.Event = alert.Event;
                   item.Headline = alert.Headline;
                   item.Instruction = alert.Instruction;
                   item.AreaDescription = alert.AreaDesc;
                   item.SenderName = alert.SenderName;
                   item.Status = alert.Status;
                   item.MessageType = alert.MessageType;
                   item.Category = alert.Category;
                   item.Onset = ParseDateTime(alert.Onset);
                   item.Expires = ParseDateTime(alert.Expires);
                   item.Effective = ParseDateTime(alert.Effective);
                   item.Ends = ParseDateTime(alert.Ends);
                   item.Sent = ParseDateTime(alert.Sent);
                   return true;
               });
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
