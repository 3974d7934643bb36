// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc {

// The properties of one earthquake. "mag" and "depth" must be JSON numbers (or null): a number
// written as a string fails the whole answer.
struct EmscEventResponse
{
    std::optional<double> Magnitude;
    QString MagnitudeType;
    QString Time;       // as written; the mapping parses it
    QString LastUpdate;
    QString Region;     // Flinn-Engdahl region name
    std::optional<double> Depth; // km
    QString EventType;
    QString Authority;
    QString UniqueId;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = EmscEventResponse;
        return std::tuple{JsonField<&R::Magnitude>("mag"),         JsonField<&R::MagnitudeType>("magType"),
                          JsonField<&R::Time>("time"),             JsonField<&R::LastUpdate>("lastupdate"),
                          JsonField<&R::Region>("flynn_region"),   JsonField<&R::Depth>("depth"),
                          JsonField<&R::EventType>("evtype"),      JsonField<&R::Authority>("auth"),
                          JsonField<&R::UniqueId>("unid")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc
