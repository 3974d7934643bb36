// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaEntryResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaXmlNamespaces.h"

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The warnings feed of one province or territory: an Atom feed whose entries may carry CAP
// alerts. Elements and attributes not listed are skipped; no member is required.
struct EnvironmentCanadaResponse
{
    QString Title;
    QString Subtitle;
    QString Updated;
    QString Id;
    QString Logo;
    QString Rights;
    std::vector<EnvironmentCanadaEntryResponse> Entries; // every "entry", in order

    static constexpr Platform::XmlRootName XmlRoot{"feed", AtomNamespace};
    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaResponse;
        return std::tuple{XmlElementField<&R::Title>("title"), XmlElementField<&R::Subtitle>("subtitle"),
                          XmlElementField<&R::Updated>("updated"), XmlElementField<&R::Id>("id"),
                          XmlElementField<&R::Logo>("logo"), XmlElementField<&R::Rights>("rights"),
                          XmlElementField<&R::Entries>("entry")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
