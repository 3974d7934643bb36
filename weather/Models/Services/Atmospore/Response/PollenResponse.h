// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Atmospore/Response/PollenEntryResponse.h"
#include "weather/Models/Services/Atmospore/Response/PollenMetaResponse.h"

#include "platform/Json/JsonMembers.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {

// The pollen answer: one entry per forecast day.
struct PollenResponse
{
    std::shared_ptr<PollenMetaResponse> Meta;
    // A null day stays a null entry rather than costing the whole answer.
    std::optional<std::vector<std::shared_ptr<PollenEntryResponse>>> Data;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = PollenResponse;
        return std::tuple{JsonField<&R::Meta>("meta"), JsonField<&R::Data>("data")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Atmospore::Response
