// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// Holds the postal code and country of a geocoding query, with their JSON keys.
struct GeocodioInputAddressComponentsResponse
{
    // Text rather than a number, so that leading zeros survive: "02139" would otherwise become
    // 2139.
    QString Zip;
    QString Country;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioInputAddressComponentsResponse;
        return std::tuple{JsonField<&R::Zip>("zip"), JsonField<&R::Country>("country")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
