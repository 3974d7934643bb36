// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonDictionary.h"
#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {

// One species of one pollen forecast day (kept beside the day entry, its only container).
struct PollenSpeciesEntryResponse
{
    std::optional<double> Value;
    QString RiskLevel;
    QString DisplayName;
    QString Category;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = PollenSpeciesEntryResponse;
        return std::tuple{JsonField<&R::Value>("value"), JsonField<&R::RiskLevel>("risk_level"),
                          JsonField<&R::DisplayName>("display_name"), JsonField<&R::Category>("category")};
    }
};

using PollenSpeciesMap = Platform::JsonDictionary<std::shared_ptr<PollenSpeciesEntryResponse>>;

// One forecast day; the species keyed by their identifiers, in the answer's order.
struct PollenEntryResponse
{
    QString Date;
    QString OverallRisk;
    std::optional<PollenSpeciesMap> Species; // none when absent or null; a null entry stays null

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = PollenEntryResponse;
        return std::tuple{JsonField<&R::Date>("date"), JsonField<&R::OverallRisk>("overall_risk"),
                          JsonField<&R::Species>("species")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Atmospore::Response
