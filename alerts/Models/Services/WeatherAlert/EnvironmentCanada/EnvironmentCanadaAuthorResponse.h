// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The "author" of a feed entry.
struct EnvironmentCanadaAuthorResponse
{
    QString Name;
    // Independent of Name: either text can be null while the other is set.
    QString Uri;

    // Both members are bound as child elements, not as attributes, unlike the Term of an entry's
    // category.
    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaAuthorResponse;
        return std::tuple{XmlElementField<&R::Name>("name"), XmlElementField<&R::Uri>("uri")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
