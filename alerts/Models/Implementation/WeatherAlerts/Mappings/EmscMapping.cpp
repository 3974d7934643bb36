// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/Mappings/EmscMapping.h"

#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscResponse.h"

#include "platform/Culture/Culture.h"

#include <array>
#include <utility>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

namespace EmscMapping {

namespace {

// Lower bound of each band, ascending.
constexpr std::array<std::pair<double, const char *>, 3> MagnitudeBands{{
    {4.0, "Moderate"},
    {5.0, "Severe"},
    {6.0, "Extreme"},
}};

// An absent value becomes a null text, which adds nothing when joined, so a headline without a
// magnitude has two blanks in a row: "Magnitude  earthquake - ".
QString OneDecimal(std::optional<double> value)
{
    return value ? Platform::Culture::Current().FormatFixed(*value, 1) : QString();
}

} // namespace

QString MapMagnitudeToSeverity(std::optional<double> magnitude)
{
    if (!magnitude)
        return QStringLiteral("Unknown");
    const char *severity = "Minor";
    // The loop runs through the whole table and the last bound reached wins, so the bands must
    // stay in ascending order. A magnitude of 5.4 passes 4.0 (Moderate) and 5.0 (Severe), fails
    // 6.0 and ends as "Severe"; exactly 5.0 is also "Severe". A negative value or NaN passes no
    // bound and stays "Minor".
    for (const auto &[lowest, name] : MagnitudeBands) {
        if (*magnitude >= lowest)
            severity = name;
    }
    return QString::fromLatin1(severity);
}

QString Headline(const Services::WeatherAlert::Emsc::EmscEventResponse &event)
{
    return QStringLiteral("Magnitude ") + OneDecimal(event.Magnitude) + QStringLiteral(" earthquake - ") + event.Region;
}

QString Description(const Services::WeatherAlert::Emsc::EmscEventResponse &event)
{
    return QStringLiteral("Magnitude ") + OneDecimal(event.Magnitude) + u' ' + event.MagnitudeType
           + QStringLiteral(" earthquake at depth ") + OneDecimal(event.Depth) + QStringLiteral(" km in ")
           + event.Region + u'.';
}

} // namespace EmscMapping

// Past events: observed, with an onset and no expiry.
void CombinedWeatherAlertInformation::MapEmsc(const Services::WeatherAlert::Emsc::EmscResponse *data)
{
    if (!data)
        return;
    using Services::WeatherAlert::Emsc::EmscFeatureResponse;
    // MapEntries lists the source before it calls this function, so the service counts as
    // answering even if every feature is skipped. The function captures nothing: it fills only the
    // item it is handed, and ParseDateTime is static.
    MapEntries(AlertSources::Emsc, data->Features, [](const EmscFeatureResponse &feature, WeatherAlertItem &item) {
        if (!feature.Properties)
            return false;
        const auto &event = *feature.Properties;
        // Only a null id falls back to the event's own; an empty one is kept.
        item.Id = feature.Id.isNull() ? event.UniqueId : feature.Id;
        item.Event = QStringLiteral("earthquake");
        item.Headline = EmscMapping::Headline(event);
        item.Description = EmscMapping::Description(event);
        // Takes the raw magnitude, not the rounded text of the headline, so rounding cannot lift
        // an event into a higher band.
        item.Severity = EmscMapping::MapMagnitudeToSeverity(event.Magnitude);
        item.Urgency = QStringLiteral("Past");
        item.Certainty = QStringLiteral("Observed");
        item.Category = QStringLiteral("Geo");
        item.AreaDescription = event.Region;
        // A time with "Z" or an offset becomes local time here, unlike the UTC times of the DWD
        // items. An unreadable one leaves the onset empty and the item is still added.
        item.Onset = ParseDateTime(event.Time);
        return true;
    });
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
