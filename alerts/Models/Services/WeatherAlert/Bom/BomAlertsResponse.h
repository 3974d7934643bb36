// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Bom/BomMetadataResponse.h"
#include "alerts/Models/Services/WeatherAlert/Bom/BomWarningResponse.h"

#include "platform/Json/JsonMembers.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Bom {

// The warnings file of one Australian state or territory.
struct BomAlertsResponse
{
    std::shared_ptr<BomMetadataResponse> Metadata;
    // Empty on a new record; none for JSON null. A null entry stays a null pointer.
    std::optional<std::vector<std::shared_ptr<BomWarningResponse>>> Warnings =
        std::vector<std::shared_ptr<BomWarningResponse>>{};

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = BomAlertsResponse;
        return std::tuple{JsonField<&R::Metadata>("metadata"), JsonField<&R::Warnings>("warnings")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Bom
