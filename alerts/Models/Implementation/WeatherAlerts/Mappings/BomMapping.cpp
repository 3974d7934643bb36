// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Bom/BomAlertsResponse.h"

#include <QStringList>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

namespace {

// BOM words its levels freely ("Severe Weather", "Moderate to Severe"): the first severity word
// found in it wins, the strongest first; a level that names none counts as moderate.
QString MapBomWarningLevelToSeverity(const QString &warningLevel)
{
    if (warningLevel.isEmpty())
        return QStringLiteral("Unknown");
    const QString level = warningLevel.toUpper();
    static const std::pair<QLatin1String, QString> Words[] = {
        {QLatin1String("EXTREME"), QStringLiteral("Extreme")},
        {QLatin1String("SEVERE"), QStringLiteral("Severe")},
        {QLatin1String("MODERATE"), QStringLiteral("Moderate")},
        {QLatin1String("MINOR"), QStringLiteral("Minor")},
    };
    for (const auto &[word, severity] : Words)
        if (level.contains(word))
            return severity;
    return QStringLiteral("Moderate");
}

} // namespace

void CombinedWeatherAlertInformation::MapBom(const Services::WeatherAlert::Bom::BomAlertsResponse *data)
{
    if (!data)
        return;
    MapEntries(AlertSources::Bom, data->Warnings,
               [](const Services::WeatherAlert::Bom::BomWarningResponse &warning, WeatherAlertItem &item) {
                   item.Id = warning.Id;
                   item.Event = warning.Type;
                   item.Category = warning.Type;
                   // Only an absent title falls back; an empty one stays empty.
                   item.Headline = warning.Title.isNull() ? warning.ShortTitle : warning.Title;
                   item.Description = warning.Description;
                   item.Severity = MapBomWarningLevelToSeverity(warning.WarningLevel);
                   // A null area list counts as empty; a null area joins as an empty name.
                   if (warning.Areas && !warning.Areas->empty()) {
                       item.AreaDescription =
                           QStringList(warning.Areas->begin(), warning.Areas->end()).join(QStringLiteral(", "));
                   } else {
                       item.AreaDescription = warning.State;
                   }
                   item.Status = warning.Phase;
                   item.Effective = ParseDateTime(warning.IssueTime);
                   item.Expires = ParseDateTime(warning.ExpiryTime);
                   return true;
               });
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
