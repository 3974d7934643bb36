// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Geocodio/Response/GeocodioLocationResponse.h"
#include "weather/Models/Services/Geocodio/Response/GeocodioResultAddressComponentsResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// One candidate place.
struct GeocodioResultResponse
{
    // Null until a block is read into it, so test the pointer before reading a city or zip through
    // it.
    std::shared_ptr<GeocodioResultAddressComponentsResponse> AddressComponents;
    // Missing and empty are separate states: no value when there was no list, an empty vector for
    // a list without lines.
    std::optional<std::vector<QString>> AddressLines;
    QString FormattedAddress;
    std::shared_ptr<GeocodioLocationResponse> Location;
    // No value is not the same as 0.0, so test for a value before comparing accuracies.
    std::optional<double> Accuracy;
    QString AccuracyType;
    QString Source;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioResultResponse;
        // Members are bound by pointer and keys by text: renaming a member leaves the JSON format
        // alone, changing a key does not.
        return std::tuple{JsonField<&R::AddressComponents>("address_components"),
                          JsonField<&R::AddressLines>("address_lines"),
                          JsonField<&R::FormattedAddress>("formatted_address"),
                          JsonField<&R::Location>("location"),
                          JsonField<&R::Accuracy>("accuracy"),
                          JsonField<&R::AccuracyType>("accuracy_type"),
                          JsonField<&R::Source>("source")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
