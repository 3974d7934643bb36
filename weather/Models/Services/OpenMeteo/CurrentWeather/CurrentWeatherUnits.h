// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QHashFunctions>
#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather {

// Unit texts of "current_units": an immutable value, created in one step from all sixteen
// texts (each possibly null). There is no member for "is_day".
class CurrentWeatherUnits
{
public:
    // All parameters have the same type, so the compiler cannot notice two swapped arguments. Keep
    // this order in step with JsonParameters and with the initialisers in the constructor's
    // definition.
    CurrentWeatherUnits(QString time, QString interval, QString temperature,
                        QString relativeHumidity, QString apparentTemperature,
                        QString precipitation, QString rain, QString showers, QString snowfall,
                        QString weatherCode, QString cloudCover, QString pressureMsl,
                        QString surfacePressure, QString windSpeed, QString windDirection,
                        QString windGust);

    // The getters return references into this object, so copy a text that must outlive it. There
    // are no setters; changing one text means building a new object from all sixteen.
    const QString &Time() const { return _time; }
    const QString &Interval() const { return _interval; }
    const QString &Temperature() const { return _temperature; }
    const QString &RelativeHumidity() const { return _relativeHumidity; }
    const QString &ApparentTemperature() const { return _apparentTemperature; }
    const QString &Precipitation() const { return _precipitation; }
    const QString &Rain() const { return _rain; }
    const QString &Showers() const { return _showers; }
    const QString &Snowfall() const { return _snowfall; }
    // The unit text that came with the code, neither the code itself nor its description; those
    // are in CurrentWeatherModel.
    const QString &WeatherCode() const { return _weatherCode; }
    const QString &CloudCover() const { return _cloudCover; }
    const QString &PressureMsl() const { return _pressureMsl; }
    const QString &SurfacePressure() const { return _surfacePressure; }
    const QString &WindSpeed() const { return _windSpeed; }
    const QString &WindDirection() const { return _windDirection; }
    const QString &WindGust() const { return _windGust; }

    // Member-wise ordinal equality; a null text equals only a null text (unlike QString's own
    // operator==, for which null and empty are equal).
    friend bool operator==(const CurrentWeatherUnits &left, const CurrentWeatherUnits &right);
    // Found by argument-dependent lookup, which together with operator== lets the type serve as a
    // key in QHash. As a friend it can call the private Hash.
    friend size_t qHash(const CurrentWeatherUnits &units, size_t seed = 0) noexcept
    {
        return units.Hash(seed);
    }

    // Members listed with their values, e.g. "CurrentWeatherUnits { Time = iso8601, ... }".
    QString ToString() const;

    // Describes constructor parameters instead of fields, because the members are private and have
    // no setters to bind to.
    static constexpr auto JsonParameters()
    {
        using Platform::JsonParameter;
        // Entries follow the constructor's parameter order: the third, "temperature_2m", belongs
        // to its third parameter, temperature. Moving an entry without moving the parameter would
        // pair a key with the wrong text.
        return std::tuple{
            JsonParameter<QString>("time"),
            JsonParameter<QString>("interval"),
            JsonParameter<QString>("temperature_2m"),
            JsonParameter<QString>("relative_humidity_2m"),
            JsonParameter<QString>("apparent_temperature"),
            JsonParameter<QString>("precipitation"),
            JsonParameter<QString>("rain"),
            JsonParameter<QString>("showers"),
            JsonParameter<QString>("snowfall"),
            JsonParameter<QString>("weather_code"),
            JsonParameter<QString>("cloud_cover"),
            JsonParameter<QString>("pressure_msl"),
            JsonParameter<QString>("surface_pressure"),
            JsonParameter<QString>("wind_speed_10m"),
            JsonParameter<QString>("wind_direction_10m"),
            JsonParameter<QString>("wind_gusts_10m"),
        };
    }

private:
    // Runs over Members, like operator==, so objects that compare equal give the same hash for the
    // same seed.
    size_t Hash(size_t seed) const noexcept;

    // The return type is deduced, so the body has to stay in the class, where it is visible to its
    // callers in the .cpp file.
    auto Members() const
    {
        // Ties references, not copies, so the tuple must not outlive the object. A member left out
        // here would silently drop out of equality, hash and ToString; a new or moved one also
        // needs its name at the same place in ToString.
        return std::tie(_time, _interval, _temperature, _relativeHumidity, _apparentTemperature,
                        _precipitation, _rain, _showers, _snowfall, _weatherCode, _cloudCover,
                        _pressureMsl, _surfacePressure, _windSpeed, _windDirection, _windGust);
    }

    // Declared in the order of the constructor's initialisers, which is the order in which C++
    // initialises members whatever the initialiser list says.
    QString _time;
    QString _interval;
    QString _temperature;
    QString _relativeHumidity;
    QString _apparentTemperature;
    QString _precipitation;
    QString _rain;
    QString _showers;
    QString _snowfall;
    QString _weatherCode;
    QString _cloudCover;
    QString _pressureMsl;
    QString _surfacePressure;
    QString _windSpeed;
    QString _windDirection;
    QString _windGust;
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather
