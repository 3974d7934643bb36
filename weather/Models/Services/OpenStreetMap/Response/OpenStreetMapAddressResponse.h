// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenStreetMap::Response {

// The address parts of one address-search hit.
struct OpenStreetMapAddressResponse
{
    // City, town and village are separate keys and are not merged here, so code that wants one
    // place name has to choose among them.
    QString City;
    QString Town;
    QString Village;
    QString County;
    QString State;
    QString Postcode;
    QString Country;
    QString CountryCode;

    // The keys are spelled out because a member name is not always its key: CountryCode and
    // "country_code" differ by an underscore, not just by case.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = OpenStreetMapAddressResponse;
        return std::tuple{JsonField<&R::City>("city"),         JsonField<&R::Town>("town"),
                          JsonField<&R::Village>("village"),   JsonField<&R::County>("county"),
                          JsonField<&R::State>("state"),       JsonField<&R::Postcode>("postcode"),
                          JsonField<&R::Country>("country"),   JsonField<&R::CountryCode>("country_code")};
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenStreetMap::Response
