// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/WeatherAlertItem.h"

#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/GoogleWeatherAlerts/Response/WeatherAlertResponse.h"

#include <QStringList>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// Copies one alert of the second feed shape into the uniform item. Most values go both to the
// members particular to this shape and to their Common Alerting Protocol counterparts, so a reader
// of either set finds the same data. Members with no source in this feed, such as Headline, Status
// or Sent, are not touched.
WeatherAlertItem::WeatherAlertItem(const Services::GoogleWeatherAlerts::Response::WeatherAlertResponse *data)
{
    Map(data);
}

void WeatherAlertItem::Map(const Services::GoogleWeatherAlerts::Response::WeatherAlertResponse *data)
{
    if (!data)
        return;
    Source = AlertSources::Google;
    AlertId = Id = data->AlertId;
    // The title is a nested object that may be missing; the null QString then marks the text as
    // absent.
    Title = data->AlertTitle ? data->AlertTitle->Text : QString();
    EventType = Event = data->EventType;
    AreaName = AreaDescription = data->AreaName;
    Description = data->Description;
    Severity = data->Severity; // the feed's own word, kept as sent
    Certainty = data->Certainty;
    Urgency = data->Urgency;
    Instructions = data->Instruction.value_or(std::vector<QString>{});
    // Always a text, empty when the alert gives no instructions.
    Instruction = QStringList(Instructions.begin(), Instructions.end()).join(u' ');
    // Joining no parts can yield a null QString, which by the item's convention would mean an
    // absent text.
    if (Instruction.isNull())
        Instruction = QLatin1String("");
    Polygon = data->Polygon;
    Publisher = SenderName = data->DataSource ? data->DataSource->Publisher : QString();
    // The feed gives one start time, so it serves as start, onset and effective time alike.
    StartTime = Onset = Effective = CombinedWeatherAlertInformation::ParseDateTime(data->StartTime);
    ExpirationTime = Expires = CombinedWeatherAlertInformation::ParseDateTime(data->ExpirationTime);
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
