// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsResponse.h"

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

namespace {

// GDACS colours its events green, orange or red; the whole word counts, in any letter case but
// without trimming, and no colour reaches "Extreme".
QString MapGdacsAlertLevelToSeverity(const QString &alertLevel)
{
    if (alertLevel.isNull())
        return QStringLiteral("Unknown");
    const QString level = alertLevel.toUpper();
    if (level == QLatin1String("GREEN"))
        return QStringLiteral("Minor");
    if (level == QLatin1String("ORANGE"))
        return QStringLiteral("Moderate");
    if (level == QLatin1String("RED"))
        return QStringLiteral("Severe");
    return QStringLiteral("Unknown");
}

} // namespace

void CombinedWeatherAlertInformation::MapGdacs(const Services::WeatherAlert::Gdacs::GdacsResponse *data)
{
    if (!data)
        return;
    MapEntries(AlertSources::Gdacs, data->Features,
               [](const Services::WeatherAlert::Gdacs::GdacsFeatureResponse &feature, WeatherAlertItem &item) {
                   if (!feature.Properties)
                       return false;
                   const auto &event = *feature.Properties;
                   item.Id = event.EventId;
                   // The event type ("EQ", "TC", ...) is both the event and its category.
                   item.Event = event.EventType;
                   item.Category = event.EventType;
                   item.Headline = event.EventName;
                   item.Description = event.Description;
                   // Only the colour decides the severity, not the event's own "severity" text.
                   item.Severity = MapGdacsAlertLevelToSeverity(event.AlertLevel);
                   item.AreaDescription = event.Country;
                   item.Onset = ParseDateTime(event.FromDate);
                   item.Ends = ParseDateTime(event.ToDate);
                   return true;
               });
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
