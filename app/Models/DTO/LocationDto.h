// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonContract.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::DTO {

// One location as the preferences file holds it; members in the order they are written.
struct LocationDto
{
    QString City;
    QString Zip;
    QString State;
    QString County;
    QString Country;
    QString Latitude;  // decimal degrees as text
    QString Longitude; // decimal degrees as text
    QString Key;       // kept as stored, not recomputed from the coordinates
    bool IsSelected = false;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        return std::tuple{JsonField<&LocationDto::City>("city"),
                          JsonField<&LocationDto::Zip>("zip"),
                          JsonField<&LocationDto::State>("state"),
                          JsonField<&LocationDto::County>("county"),
                          JsonField<&LocationDto::Country>("country"),
                          JsonField<&LocationDto::Latitude>("latitude"),
                          JsonField<&LocationDto::Longitude>("longitude"),
                          JsonField<&LocationDto::Key>("key"),
                          JsonField<&LocationDto::IsSelected>("is_selected")};
    }
};

} // namespace Corvanel::Weather::Models::DTO
