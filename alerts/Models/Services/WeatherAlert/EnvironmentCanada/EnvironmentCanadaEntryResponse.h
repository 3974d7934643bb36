// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaAuthorResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaCapAlertResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaCategoryResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaLinkResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaXmlNamespaces.h"

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// One feed entry; the CAP alert it may carry is in the CAP namespace.
struct EnvironmentCanadaEntryResponse
{
    // Identifies the feed entry; the embedded alert has its own Identifier.
    QString Id;
    QString Title;
    // Updated and Published are the entry's times, as text. Those of the alert are Sent in
    // CapAlert, and Effective and Expires in its Info.
    QString Updated;
    QString Published;
    std::optional<EnvironmentCanadaAuthorResponse> Author;
    std::optional<EnvironmentCanadaLinkResponse> Link;
    // Its value comes from an attribute, and it is not the Category text inside the CAP info
    // block.
    std::optional<EnvironmentCanadaCategoryResponse> Category;
    QString Summary;
    // The way to the alert's event has two optional steps, CapAlert and then its Info, and each
    // needs a test.
    std::optional<EnvironmentCanadaCapAlertResponse> CapAlert;

    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaEntryResponse;
        // Just "capAlert" is given CapNamespace; the other elements are bound without a namespace
        // argument. Dropping it would untie the member from the CAP namespace.
        return std::tuple{XmlElementField<&R::Id>("id"), XmlElementField<&R::Title>("title"),
                          XmlElementField<&R::Updated>("updated"), XmlElementField<&R::Published>("published"),
                          XmlElementField<&R::Author>("author"), XmlElementField<&R::Link>("link"),
                          XmlElementField<&R::Category>("category"), XmlElementField<&R::Summary>("summary"),
                          XmlElementField<&R::CapAlert>("capAlert", CapNamespace)};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
