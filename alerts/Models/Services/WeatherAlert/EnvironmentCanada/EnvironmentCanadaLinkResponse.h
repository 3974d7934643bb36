// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The "link" of a feed entry (its attributes).
struct EnvironmentCanadaLinkResponse
{
    QString Href;
    QString Type;

    // Both members come from attributes of the element itself, not from nested elements, hence
    // XmlAttributeField: a link with href="a" and type="b" gives Href a and Type b.
    static constexpr auto XmlMembers()
    {
        using Platform::XmlAttributeField;
        using R = EnvironmentCanadaLinkResponse;
        return std::tuple{XmlAttributeField<&R::Href>("href"), XmlAttributeField<&R::Type>("type")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
