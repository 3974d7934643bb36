// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Atmospore/Response/PollenSpeciesEntryResponse.h"

#include "platform/Json/JsonDictionary.h"
#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {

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
