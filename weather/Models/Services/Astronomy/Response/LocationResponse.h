// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {

// The place an astronomy answer is for; every member a text, the coordinates included.
struct LocationResponse
{
    // As texts, the coordinates keep their digits without rounding through a double; convert them
    // before calculating.
    QString Latitude;
    QString Longitude;
    QString CountryName;
    QString State;
    QString City;
    QString Locality;
    QString Elevation;

    // A member takes part in the JSON mapping only through its entry in this tuple.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = LocationResponse;
        // The keys are not all derived from the member names: State maps to "state_prov", so keep
        // the literals when renaming.
        return std::tuple{JsonField<&R::Latitude>("latitude"),       JsonField<&R::Longitude>("longitude"),
                          JsonField<&R::CountryName>("country_name"), JsonField<&R::State>("state_prov"),
                          JsonField<&R::City>("city"),               JsonField<&R::Locality>("locality"),
                          JsonField<&R::Elevation>("elevation")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Astronomy::Response
