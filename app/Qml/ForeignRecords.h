// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"
#include "weather/Models/Implementation/Base/BaseForecastPoint.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"
#include "weather/Models/Implementation/Pollen/PollenDailyEntry.h"
#include "weather/Models/Implementation/Pollen/PollenInformation.h"
#include "weather/Models/Implementation/Pollen/PollenItem.h"
#include "weather/Models/Implementation/Precipitation/PrecipitationTile.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QObject>
#include <QtQml/qqml.h>

// The records the views read: forecast points and locations as objects, the rest as values.
namespace Corvanel::Weather::Qml {

// The struct has no members; it is a place to hang registration macros. QML_FOREIGN points them at
// the model class, so that class becomes the QML type and not the struct. QML_UNCREATABLE still
// lets a view use the name in a property annotation, but writing BaseForecastPoint { } in QML
// fails with the given text.
struct ForeignBaseForecastPoint
{
    // moc reads the QML macros of a class that has a meta-object. Without Q_GADGET the
    // registration is silently absent and the name is unknown to QML.
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::Base::BaseForecastPoint)
    QML_NAMED_ELEMENT(BaseForecastPoint)
    QML_UNCREATABLE("Made in C++.")
};

// RecordList registers lists of this type and serves each row as a QObject under modelData. The
// name here lets a delegate annotate that object with its real type.
struct ForeignHourlyForecastPoint
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint)
    QML_NAMED_ELEMENT(HourlyForecastPoint)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignDailyForecastPoint
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint)
    QML_NAMED_ELEMENT(DailyForecastPoint)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignDetailedForecastPoint
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint)
    QML_NAMED_ELEMENT(DetailedForecastPoint)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignAddressLocationModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel)
    QML_NAMED_ELEMENT(AddressLocationModel)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignPrecipitationTile
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile)
    QML_NAMED_ELEMENT(PrecipitationTile)
    QML_UNCREATABLE("Made in C++.")
};

// QML_VALUE_TYPE makes this a value type: QML holds a copy, not a reference to a shared object.
// QML requires value type names to start with a lower-case letter, hence airQualityPoint beside
// the upper-case names above; a rename must keep that.
struct Foreign_airQualityPoint
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::AirQuality::AirQualityPoint)
    QML_VALUE_TYPE(airQualityPoint)
    QML_UNCREATABLE("Made in C++.")
};

struct Foreign_sunMoonPoint
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::SunMoon::SunMoonPoint)
    QML_VALUE_TYPE(sunMoonPoint)
    QML_UNCREATABLE("Made in C++.")
};

struct Foreign_pollenItem
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::Pollen::PollenItem)
    QML_VALUE_TYPE(pollenItem)
    QML_UNCREATABLE("Made in C++.")
};

struct Foreign_pollenDailyEntry
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::Pollen::PollenDailyEntry)
    QML_VALUE_TYPE(pollenDailyEntry)
    QML_UNCREATABLE("Made in C++.")
};

// The quoted text is what QML reports when code tries to create the type; it has no effect on
// values that C++ hands over.
struct Foreign_pollenInformation
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Models::Implementation::Pollen::PollenInformation)
    QML_VALUE_TYPE(pollenInformation)
    QML_UNCREATABLE("Made in C++.")
};

} // namespace Corvanel::Weather::Qml
