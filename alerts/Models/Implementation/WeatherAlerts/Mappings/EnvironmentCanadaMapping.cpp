// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaResponse.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

namespace {

// The entry's own field stands in only for an absent CAP field, never for an empty one.
const QString &OrElse(const QString &value, const QString &fallback)
{
    return value.isNull() ? fallback : value;
}

} // namespace

// Entries without a CAP alert, or whose alert has no info, give no item. The CAP words
// (severity, certainty, urgency) pass through as written.
void CombinedWeatherAlertInformation::MapEnvironmentCanada(
    const Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse *data)
{
    if (!data)
        return;
    using Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaEntryResponse;
    MapEntries(AlertSources::EnvironmentCanada, data->Entries,
               [](const EnvironmentCanadaEntryResponse &entry, WeatherAlertItem &item) {
                   if (!entry.CapAlert || !entry.CapAlert->Info)
                       return false;
                   const auto &alert = *entry.CapAlert;
                   const auto &info = *alert.Info;
                   item.Id = OrElse(alert.Identifier, entry.Id);
                   item.Event = info.Event;
                   item.Headline = OrElse(info.Headline, entry.Title);
                   item.Description = OrElse(info.Description, entry.Summary);
                   item.Instruction = info.Instruction;
                   item.Severity = info.Severity;
                   item.Certainty = info.Certainty;
                   item.Urgency = info.Urgency;
                   item.AreaDescription = info.Area ? info.Area->AreaDesc : QStringLiteral("");
                   item.SenderName = info.SenderName;
                   item.Category = info.Category;
                   item.Effective = ParseDateTime(info.Effective);
                   item.Expires = ParseDateTime(info.Expires);
                   item.Sent = ParseDateTime(alert.Sent);
                   item.Status = alert.Status;
                   item.MessageType = alert.MsgType;
                   return true;
               });
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
