// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Services::Atmospore::Response {
struct PollenSpeciesEntryResponse;
}

namespace Corvanel::Weather::Models::Implementation::Pollen {

using OptionalDouble = std::optional<double>;

// One species of one forecast day.
class PollenItem
{
    Q_GADGET
    WEATHER_GADGET_PROPERTY(QString, Species) // the code under which the service listed it
    WEATHER_GADGET_PROPERTY(QString, DisplayName)
    WEATHER_GADGET_PROPERTY(QString, Category)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Value) // in the forecast's Units
    WEATHER_GADGET_PROPERTY(QString, RiskLevel)

public:
    PollenItem() = default;
    // The species listed under speciesCode; a null entry keeps the code and nothing else.
    PollenItem(const QString &speciesCode, const Services::Atmospore::Response::PollenSpeciesEntryResponse *data);
};

} // namespace Corvanel::Weather::Models::Implementation::Pollen
