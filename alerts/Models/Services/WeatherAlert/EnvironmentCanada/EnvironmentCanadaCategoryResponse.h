// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The "category" of a feed entry (its attribute).
struct EnvironmentCanadaCategoryResponse
{
    QString Term;

    static constexpr auto XmlMembers()
    {
        using Platform::XmlAttributeField;
        using R = EnvironmentCanadaCategoryResponse;
        return std::tuple{XmlAttributeField<&R::Term>("term")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
