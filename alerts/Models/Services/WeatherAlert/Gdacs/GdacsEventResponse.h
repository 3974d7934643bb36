// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs {

// The properties of one GDACS event. Texts must be JSON strings and numbers JSON numbers (or
// null); the other kind fails the whole answer. Times stay text.
struct GdacsEventResponse
{
    QString EventId;
    QString EventName;
    QString EventType;  // "EQ", "TC", "FL", ...
    QString AlertLevel; // "Green", "Orange", "Red"
    std::optional<double> AlertScore;
    QString Severity;   // the service's own wording; not the item's severity
    QString Country;
    QString Iso3;
    QString Description;
    QString FromDate;
    QString ToDate;
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::optional<std::int64_t> Population;
    std::optional<double> Vulnerability;
    QString EpisodeId;
    QString Icon;
    QString Url;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GdacsEventResponse;
        return std::tuple{JsonField<&R::EventId>("eventid"),
                          JsonField<&R::EventName>("eventname"),
                          JsonField<&R::EventType>("eventtype"),
                          JsonField<&R::AlertLevel>("alertlevel"),
                          JsonField<&R::AlertScore>("alertscore"),
                          JsonField<&R::Severity>("severity"),
                          JsonField<&R::Country>("country"),
                          JsonField<&R::Iso3>("iso3"),
                          JsonField<&R::Description>("description"),
                          JsonField<&R::FromDate>("fromdate"),
                          JsonField<&R::ToDate>("todate"),
                          JsonField<&R::Latitude>("latitude"),
                          JsonField<&R::Longitude>("longitude"),
                          JsonField<&R::Population>("population"),
                          JsonField<&R::Vulnerability>("vulnerability"),
                          JsonField<&R::EpisodeId>("episodeid"),
                          JsonField<&R::Icon>("icon"),
                          JsonField<&R::Url>("url")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Gdacs
