// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::Base {

// The envelope at the top level of every Open-Meteo answer. The numbers are plain: an absent
// key leaves 0, JSON null rejects the answer.
struct BaseResponse
{
    double Latitude = 0.0;         // degrees
    double Longitude = 0.0;        // degrees
    double GenerationTimeMs = 0.0; // milliseconds
    int UtcOffsetSeconds = 0;      // offset of the answer's local times from UTC
    bool HasUtcOffsetSeconds = false; // whether the answer named the offset (not a JSON member)
    QString Timezone;
    QString TimezoneAbbreviation;
    double Elevation = 0.0;        // metres

    void SetUtcOffsetSeconds(int seconds)
    {
        UtcOffsetSeconds = seconds;
        HasUtcOffsetSeconds = true;
    }

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        return std::tuple{
            JsonField<&BaseResponse::Latitude>("latitude"),
            JsonField<&BaseResponse::Longitude>("longitude"),
            JsonField<&BaseResponse::GenerationTimeMs>("generationtime_ms"),
            Platform::JsonSetter<&BaseResponse::SetUtcOffsetSeconds>("utc_offset_seconds"),
            JsonField<&BaseResponse::Timezone>("timezone"),
            JsonField<&BaseResponse::TimezoneAbbreviation>("timezone_abbreviation"),
            JsonField<&BaseResponse::Elevation>("elevation"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::Base
