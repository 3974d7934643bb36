// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaCapInfoResponse.h"

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The CAP alert embedded in a feed entry. "info" is single-valued: of several blocks (one
// per language) the last one is kept.
struct EnvironmentCanadaCapAlertResponse
{
    QString Identifier;
    QString Sender;
    QString Sent;
    QString Status;
    QString MsgType;
    QString Scope;
    std::optional<EnvironmentCanadaCapInfoResponse> Info;

    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaCapAlertResponse;
        return std::tuple{XmlElementField<&R::Identifier>("identifier"), XmlElementField<&R::Sender>("sender"),
                          XmlElementField<&R::Sent>("sent"), XmlElementField<&R::Status>("status"),
                          XmlElementField<&R::MsgType>("msgType"), XmlElementField<&R::Scope>("scope"),
                          XmlElementField<&R::Info>("info")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
