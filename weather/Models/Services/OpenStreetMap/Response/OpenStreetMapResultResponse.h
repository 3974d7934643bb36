// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenStreetMap/Response/OpenStreetMapAddressResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenStreetMap::Response {

// One hit of the address search; the answer is a JSON array of these.
struct OpenStreetMapResultResponse
{
    // Starts at 0, so a 0 can also mean that no id was read.
    std::int64_t PlaceId = 0;
    // Latitude and longitude stay text; code that calculates with them has to convert them first.
    QString Lat;
    QString Lon;
    QString DisplayName;
    std::shared_ptr<OpenStreetMapAddressResponse> Address; // null when absent
    QString AddressType;
    double Importance = 0.0;

    // Address points to a type with its own member table, which describes the nested object. Note
    // that "addresstype" has no underscore, unlike "place_id" and "display_name".
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = OpenStreetMapResultResponse;
        return std::tuple{JsonField<&R::PlaceId>("place_id"),       JsonField<&R::Lat>("lat"),
                          JsonField<&R::Lon>("lon"),                JsonField<&R::DisplayName>("display_name"),
                          JsonField<&R::Address>("address"),        JsonField<&R::AddressType>("addresstype"),
                          JsonField<&R::Importance>("importance")};
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenStreetMap::Response
