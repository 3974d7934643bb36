// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {

// The twilight bands of one half of the day in the astronomy answer.
struct MorningEveningResponse
{
    // The declaration order is not the order of the clock. In the morning the sky passes from
    // astronomical through nautical to civil twilight, and the evening runs the other way.
    QString GoldenHourBegin;
    QString GoldenHourEnd;
    QString BlueHourBegin;
    QString BlueHourEnd;
    // Begin and end are separate texts, so one may be null while the other is set; a band's length
    // needs both.
    QString CivilTwilightBegin;
    QString CivilTwilightEnd;
    QString NauticalTwilightBegin;
    QString NauticalTwilightEnd;
    QString AstronomicalTwilightBegin;
    QString AstronomicalTwilightEnd;

    // One mapping serves both the morning and the evening object, so a key changed here changes
    // for both.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = MorningEveningResponse;
        // The pairs are matched by name, not by position; swapping a begin key with an end key
        // would still compile, as both are texts.
        return std::tuple{JsonField<&R::GoldenHourBegin>("golden_hour_begin"),
                          JsonField<&R::GoldenHourEnd>("golden_hour_end"),
                          JsonField<&R::BlueHourBegin>("blue_hour_begin"),
                          JsonField<&R::BlueHourEnd>("blue_hour_end"),
                          JsonField<&R::CivilTwilightBegin>("civil_twilight_begin"),
                          JsonField<&R::CivilTwilightEnd>("civil_twilight_end"),
                          JsonField<&R::NauticalTwilightBegin>("nautical_twilight_begin"),
                          JsonField<&R::NauticalTwilightEnd>("nautical_twilight_end"),
                          JsonField<&R::AstronomicalTwilightBegin>("astronomical_twilight_begin"),
                          JsonField<&R::AstronomicalTwilightEnd>("astronomical_twilight_end")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Astronomy::Response
