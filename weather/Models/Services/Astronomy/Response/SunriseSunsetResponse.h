// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/SunriseSunsetResultResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {

// The sun-and-moon answer.
struct SunriseSunsetResponse
{
    std::shared_ptr<SunriseSunsetResultResponse> Results; // null when absent
    // Held as plain text and not interpreted here, so a caller has to compare it itself before
    // relying on Results.
    QString Status;
    // Stands beside Results, so it can be read even when that pointer is null.
    QString Tzid;

    // Names the three top-level keys; those inside "results" belong to the nested type.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = SunriseSunsetResponse;
        return std::tuple{JsonField<&R::Results>("results"), JsonField<&R::Status>("status"),
                          JsonField<&R::Tzid>("tzid")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Astronomy::Response
