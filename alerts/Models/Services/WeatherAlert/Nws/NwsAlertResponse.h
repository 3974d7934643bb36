// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertPropertiesResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <tuple>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws {

// One feature of the NWS answer; the alert itself is its properties.
struct NwsAlertResponse
{
    QString Id;
    QString Type;
    std::shared_ptr<NwsAlertPropertiesResponse> Properties;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = NwsAlertResponse;
        return std::tuple{JsonField<&R::Id>("id"), JsonField<&R::Type>("type"),
                          JsonField<&R::Properties>("properties")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws
