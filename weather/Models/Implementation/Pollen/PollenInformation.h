// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Pollen/PollenDailyEntry.h"
#include "weather/Models/Implementation/RecordProperty.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {
struct PollenResponse;
}

namespace Corvanel::Weather::Models::Implementation::Pollen {

using PollenDailyEntryList = QList<PollenDailyEntry>;

// The pollen forecast for one place. Days is always a list, never null, in the service's
// order.
class PollenInformation
{
    Q_GADGET
    WEATHER_GADGET_PROPERTY(QString, GeneratedAt) // as sent
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Latitude)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Longitude)
    WEATHER_GADGET_PROPERTY(QString, Units) // unit of the pollen values, as sent
    WEATHER_GADGET_PROPERTY(PollenDailyEntryList, Days)

public:
    PollenInformation() = default;
    explicit PollenInformation(const Services::Atmospore::Response::PollenResponse &data);
};

} // namespace Corvanel::Weather::Models::Implementation::Pollen
