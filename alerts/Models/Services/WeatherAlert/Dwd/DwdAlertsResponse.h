// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Dwd/DwdWarningResponse.h"

#include "platform/Json/JsonDictionary.h"
#include "platform/Json/JsonMembers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Dwd {

// Groups of warnings: outer key to (inner key to warning), both maps in document order with
// exact keys. The keys themselves mean nothing to us. A JSON null group or warning is kept as
// an empty entry (none, or a null pointer).
using DwdWarningGroup = Platform::JsonDictionary<std::shared_ptr<DwdWarningResponse>>;
using DwdWarningGroups = Platform::JsonDictionary<std::optional<DwdWarningGroup>>;

// The DWD warnings file: one file for the whole of Germany.
struct DwdAlertsResponse
{
    std::optional<std::int64_t> Time; // ms since 1970-01-01 00:00:00 UTC
    std::optional<DwdWarningGroups> Warnings;
    std::optional<DwdWarningGroups> VorabInformation; // advance notices, not mapped

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = DwdAlertsResponse;
        return std::tuple{JsonField<&R::Time>("time"), JsonField<&R::Warnings>("warnings"),
                          JsonField<&R::VorabInformation>("vorabInformation")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Dwd
