// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response {

// Holds the nested data source object of a feed alert; WeatherAlertItem::Map copies its one text
// to both Publisher and SenderName of the item.
struct AlertDataSourceResponse
{
    QString Publisher;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        return std::tuple{JsonField<&AlertDataSourceResponse::Publisher>("publisher")};
    }
};

} // namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response
