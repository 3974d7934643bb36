// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/GoogleWeatherAlerts/Response/AlertDataSourceResponse.h"
#include "alerts/Models/Services/GoogleWeatherAlerts/Response/AlertTitleResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response {

// One alert of the second feed shape; every member may be missing.
struct WeatherAlertResponse
{
    QString AlertId;
    // May be null, so the mapping tests the pointer before it reads Text.
    std::shared_ptr<AlertTitleResponse> AlertTitle;
    QString EventType;
    QString AreaName;
    QString Description;
    // Plain text rather than an enum: a word outside the usual severity scale is kept and reaches
    // the item unchanged.
    QString Severity;
    QString Certainty;
    QString Urgency;
    // A list of separate texts. The item keeps the list and also one text joined with spaces, so
    // "Stay in" and "Shut windows" become "Stay in Shut windows". None and an empty list map to
    // the same result.
    std::optional<std::vector<QString>> Instruction;
    // Stays text until WeatherAlertItem::Map parses it.
    QString StartTime;      // ISO 8601
    QString ExpirationTime; // ISO 8601
    // May be null; the item's Publisher and SenderName are then null texts.
    std::shared_ptr<AlertDataSourceResponse> DataSource;
    QString Polygon;

    // Pairs each member with its key by hand; a member without an entry here has no key.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = WeatherAlertResponse;
        return std::tuple{JsonField<&R::AlertId>("alertId"),         JsonField<&R::AlertTitle>("alertTitle"),
                          JsonField<&R::EventType>("eventType"),     JsonField<&R::AreaName>("areaName"),
                          JsonField<&R::Description>("description"), JsonField<&R::Severity>("severity"),
                          JsonField<&R::Certainty>("certainty"),     JsonField<&R::Urgency>("urgency"),
                          JsonField<&R::Instruction>("instruction"), JsonField<&R::StartTime>("startTime"),
                          JsonField<&R::ExpirationTime>("expirationTime"),
                          JsonField<&R::DataSource>("dataSource"),   JsonField<&R::Polygon>("polygon")};
    }
};

} // namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response
