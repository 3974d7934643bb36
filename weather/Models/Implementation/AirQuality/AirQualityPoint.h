// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality {
struct AirQualityModel;
}

namespace Corvanel::Weather::Models::Implementation::AirQuality {

using OptionalInt = std::optional<int>;
using OptionalDouble = std::optional<double>;

// The current US air-quality index with its band and health text, and the pollutant values
// in the service's units (µg/m³).
class AirQualityPoint
{
    Q_GADGET
    WEATHER_GADGET_PROPERTY(QString, Time)
    WEATHER_GADGET_PROPERTY(int, Interval, 0) // seconds
    Q_PROPERTY(QVariant UsAqi READ qmlGetUsAqi WRITE qmlSetUsAqi)
    Q_PROPERTY(QString UsAqiValue READ UsAqiValue)
    Q_PROPERTY(QString UsAqiDetails READ UsAqiDetails)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Pm10)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, CarbonMonoxide)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Pm25)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, NitrogenDioxide)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, SulphurDioxide)
    WEATHER_GADGET_PROPERTY_AS(OptionalDouble, QVariant, Ozone)

public:
    // Without data every text is null (not the texts of an unknown index).
    AirQualityPoint() = default;
    explicit AirQualityPoint(const Services::OpenMeteo::CurrentAirQuality::AirQualityModel *data);

    const OptionalInt &UsAqi() const { return _usAqi; }
    // Also sets the band name and health text, for no value as well.
    void SetUsAqi(OptionalInt value);
    const QString &UsAqiValue() const { return _usAqiValue; }
    const QString &UsAqiDetails() const { return _usAqiDetails; }

private:
    QVariant qmlGetUsAqi() const;
    void qmlSetUsAqi(const QVariant &value);

    OptionalInt _usAqi;
    QString _usAqiValue;
    QString _usAqiDetails;
};

} // namespace Corvanel::Weather::Models::Implementation::AirQuality
