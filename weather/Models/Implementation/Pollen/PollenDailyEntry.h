// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Pollen/PollenItem.h"
#include "weather/Models/Implementation/RecordProperty.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {
struct PollenEntryResponse;
}

namespace Corvanel::Weather::Models::Implementation::Pollen {

using PollenItemList = QList<PollenItem>;

// One forecast day. Species is always a list, never null.
class PollenDailyEntry
{
    Q_GADGET
    WEATHER_GADGET_PROPERTY(QString, Date)        // as sent
    WEATHER_GADGET_PROPERTY(QString, OverallRisk) // as sent
    WEATHER_GADGET_PROPERTY(PollenItemList, Species)

public:
    PollenDailyEntry() = default;
    // Species in the order the answer lists them.
    explicit PollenDailyEntry(const Services::Atmospore::Response::PollenEntryResponse &data);
};

} // namespace Corvanel::Weather::Models::Implementation::Pollen
