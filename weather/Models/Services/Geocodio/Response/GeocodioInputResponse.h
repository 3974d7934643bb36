// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Geocodio/Response/GeocodioInputAddressComponentsResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// The service's reading of the query.
struct GeocodioInputResponse
{
    // Null until set, so check it before reading Zip or Country.
    std::shared_ptr<GeocodioInputAddressComponentsResponse> AddressComponents;
    // Held beside the components, not assembled from them, so it can be set while
    // AddressComponents is null.
    QString FormattedAddress;

    // The keys of the nested components are listed in their own type.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioInputResponse;
        return std::tuple{JsonField<&R::AddressComponents>("address_components"),
                          JsonField<&R::FormattedAddress>("formatted_address")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
