// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Atmospore/Response/PollenLocationResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {

// Groups the location, units and generation time that accompany a pollen answer, with their JSON
// keys.
struct PollenMetaResponse
{
    // Null until set, so check it before reading Lat or Lon, which may in turn be empty.
    std::shared_ptr<PollenLocationResponse> Location;
    QString Units;
    // Kept as text, not parsed into a time.
    QString GeneratedAt;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = PollenMetaResponse;
        return std::tuple{JsonField<&R::Location>("location"), JsonField<&R::Units>("units"),
                          JsonField<&R::GeneratedAt>("generated_at")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Atmospore::Response
