// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {

// One species of one pollen forecast day.
struct PollenSpeciesEntryResponse
{
    // Empty means no number was given, which is not the same as a value of 0.
    std::optional<double> Value;
    // Stored separately from Value; nothing here computes the level from the number or checks that
    // they agree.
    QString RiskLevel;
    QString DisplayName;
    QString Category;

    // Pairs the members with their keys at compile time.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = PollenSpeciesEntryResponse;
        return std::tuple{JsonField<&R::Value>("value"), JsonField<&R::RiskLevel>("risk_level"),
                          JsonField<&R::DisplayName>("display_name"), JsonField<&R::Category>("category")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Atmospore::Response
