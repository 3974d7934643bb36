// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Dwd {

// One warning of the DWD file. The numbers must be integral JSON numbers in range: a string, a
// fraction or an out-of-range value fails the whole answer.
struct DwdWarningResponse
{
    std::optional<std::int64_t> Start; // ms since 1970-01-01 00:00:00 UTC
    std::optional<std::int64_t> End;   // ms since 1970-01-01 00:00:00 UTC
    QString Event;
    QString Headline;
    QString Description;
    QString Instruction;
    std::optional<std::int32_t> Level; // 1 (minor) to 4 (extreme)
    std::optional<std::int32_t> Type;
    std::optional<std::int32_t> AltitudeStart; // m
    std::optional<std::int32_t> AltitudeEnd;   // m
    QString StateShort;
    QString RegionName;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = DwdWarningResponse;
        return std::tuple{JsonField<&R::Start>("start"),
                          JsonField<&R::End>("end"),
                          JsonField<&R::Event>("event"),
                          JsonField<&R::Headline>("headline"),
                          JsonField<&R::Description>("description"),
                          JsonField<&R::Instruction>("instruction"),
                          JsonField<&R::Level>("level"),
                          JsonField<&R::Type>("type"),
                          JsonField<&R::AltitudeStart>("altitudeStart"),
                          JsonField<&R::AltitudeEnd>("altitudeEnd"),
                          JsonField<&R::StateShort>("stateShort"),
                          JsonField<&R::RegionName>("regionName")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Dwd
