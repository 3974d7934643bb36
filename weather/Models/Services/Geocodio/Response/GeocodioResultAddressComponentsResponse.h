// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::Geocodio::Response {

// Holds the parts of one geocoded address as plain text and ties each part to its JSON key through
// the tuple from JsonMembers; no part is checked or converted here.
struct GeocodioResultAddressComponentsResponse
{
    QString City;
    QString County;
    QString State;
    // Text rather than a number, so a code such as 02134 keeps its leading zero.
    QString Zip;
    QString Country;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = GeocodioResultAddressComponentsResponse;
        return std::tuple{JsonField<&R::City>("city"), JsonField<&R::County>("county"), JsonField<&R::State>("state"),
                          JsonField<&R::Zip>("zip"), JsonField<&R::Country>("country")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Geocodio::Response
