// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Meteoalarm {

// One warning of the Meteoalarm answer. Times stay text; the merge parses them.
struct MeteoalarmAlertResponse
{
    // Every text member starts as a null QString, for which isEmpty() is true as well; use
    // isNull() where a text that was not filled must be told from an empty one.
    QString Id;
    QString Type;
    std::optional<int> AwarenessLevel; // 1 (minor) to 4 (extreme); a JSON number only
    // None is distinct from 0, so test for a value before comparing; the same holds for
    // AwarenessLevel.
    std::optional<int> AwarenessType;
    QString Event;
    QString Headline;
    QString Description;
    QString Instruction;
    QString Onset;
    QString Expires;
    QString Effective;
    QString Severity;
    QString Certainty;
    QString Urgency;
    QString SenderName;
    QString Area;

    // Keys with several words use underscores here, so a key can't be had by lower-casing the
    // member name: "sender_name" fills SenderName. A new member stays unread until it has an entry
    // in this tuple.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = MeteoalarmAlertResponse;
        return std::tuple{JsonField<&R::Id>("id"),
                          JsonField<&R::Type>("type"),
                          JsonField<&R::AwarenessLevel>("awareness_level"),
                          JsonField<&R::AwarenessType>("awareness_type"),
                          JsonField<&R::Event>("event"),
                          JsonField<&R::Headline>("headline"),
                          JsonField<&R::Description>("description"),
                          JsonField<&R::Instruction>("instruction"),
                          JsonField<&R::Onset>("onset"),
                          JsonField<&R::Expires>("expires"),
                          JsonField<&R::Effective>("effective"),
                          JsonField<&R::Severity>("severity"),
                          JsonField<&R::Certainty>("certainty"),
                          JsonField<&R::Urgency>("urgency"),
                          JsonField<&R::SenderName>("sender_name"),
                          JsonField<&R::Area>("area")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Meteoalarm
