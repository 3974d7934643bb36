// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// One "geocode" of a CAP area.
struct EnvironmentCanadaGeocodeResponse
{
    QString ValueName;
    QString Value;

    // Pairs each member with the child element whose text fills it: a geocode whose valueName
    // holds X and whose value holds Y gives ValueName X and Value Y. The strings, not the member
    // names, select the elements.
    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaGeocodeResponse;
        return std::tuple{XmlElementField<&R::ValueName>("valueName"), XmlElementField<&R::Value>("value")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
