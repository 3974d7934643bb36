// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Bom {

// The header of a BOM warnings file.
struct BomMetadataResponse
{
    // Kept as text like IssueTime, so the two must be parsed before they can be compared as times.
    QString ResponseTimestamp;
    QString IssueTime;
    QString Copyright;
    QString Id;

    // The keys are in snake case and written out by hand, so renaming ResponseTimestamp does not
    // change the key "response_timestamp" it is bound to.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = BomMetadataResponse;
        return std::tuple{JsonField<&R::ResponseTimestamp>("response_timestamp"),
                          JsonField<&R::IssueTime>("issue_time"), JsonField<&R::Copyright>("copyright"),
                          JsonField<&R::Id>("id")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Bom
