// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response {

// Holds the nested title object of a feed alert, whose one text WeatherAlertItem::Map takes as the
// Title of the item.
struct AlertTitleResponse
{
    QString Text;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        return std::tuple{JsonField<&AlertTitleResponse::Text>("text")};
    }
};

} // namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response
