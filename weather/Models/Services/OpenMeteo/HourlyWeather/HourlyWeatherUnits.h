// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather {

// Unit texts of "hourly_units", as received; other keys of that object are skipped.
struct HourlyWeatherUnits
{
    // The members start as null QStrings and hold units such as the one for temperature, not
    // measured values.
    QString Time;
    QString Temperature2m;
    QString ApparentTemperature;
    QString WeatherCode;
    QString Visibility;
    QString CloudCover;
    QString SurfacePressure;

    // A new unit needs both a member above and a row here.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using U = HourlyWeatherUnits;
        // Apart from "time", the keys are variable names that the hourly forecast request lists,
        // so a rename there has to be followed here.
        return std::tuple{
            JsonField<&U::Time>("time"),
            JsonField<&U::Temperature2m>("temperature_2m"),
            JsonField<&U::ApparentTemperature>("apparent_temperature"),
            JsonField<&U::WeatherCode>("weather_code"),
            JsonField<&U::Visibility>("visibility"),
            JsonField<&U::CloudCover>("cloud_cover"),
            JsonField<&U::SurfacePressure>("surface_pressure"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather
