// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/AlertDateTime.h"

#include <QString>

#include <optional>
#include <vector>

namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response {
struct WeatherAlertResponse;
}

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

using OptionalAlertDateTime = std::optional<AlertDateTime>;

// One alert in uniform form, whatever service sent it. A null QString is an absent text.
// The members after Source carry the fields of feeds in the style of the Common Alerting
// Protocol; the ones before it are filled only from the second feed shape.
struct WeatherAlertItem
{
    QString AlertId;
    QString Title;
    QString EventType;
    QString AreaName;
    QString Description;
    QString Severity; // "Minor", "Moderate", "Severe", "Extreme", "Unknown", or the service's own word
    QString Certainty;
    QString Urgency;
    std::vector<QString> Instructions;
    OptionalAlertDateTime StartTime;
    OptionalAlertDateTime ExpirationTime;
    QString Publisher;
    QString Polygon;
    QString Source; // the name of the service that produced the item
    QString Id;
    QString Event;
    QString Headline;
    QString Instruction;
    QString AreaDescription;
    QString SenderName;
    QString Status;
    QString MessageType;
    QString Category;
    OptionalAlertDateTime Onset;
    OptionalAlertDateTime Expires;
    OptionalAlertDateTime Effective;
    OptionalAlertDateTime Ends;
    OptionalAlertDateTime Sent;

    WeatherAlertItem() = default;
    // An item of the second feed shape; a null data gives an empty item.
    explicit WeatherAlertItem(const Services::GoogleWeatherAlerts::Response::WeatherAlertResponse *data);

    // Fills the item from an alert of the second feed shape; a null data changes nothing.
    void Map(const Services::GoogleWeatherAlerts::Response::WeatherAlertResponse *data);
};

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
