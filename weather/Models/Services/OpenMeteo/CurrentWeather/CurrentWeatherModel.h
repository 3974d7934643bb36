// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather {

// The "current" object: present values as the service sends them (°C, %, mm, hPa, km/h,
// degrees), filled key by key in document order.
class CurrentWeatherModel
{
public:
    QString Time;
    int Interval = 0; // seconds
    std::optional<double> Temperature;
    std::optional<double> RelativeHumidity;
    std::optional<double> ApparentTemperature;
    std::optional<double> Precipitation;
    std::optional<double> Rain;
    std::optional<double> Showers;
    std::optional<double> Snowfall;

    const std::optional<int> &WeatherCode() const { return _weatherCode; }
    // Stores the code and, when there is one, sets WeatherCodeValue to its description; no
    // code leaves WeatherCodeValue as it is (it does not become "Unknown").
    void SetWeatherCode(std::optional<int> value);

    // Keyed by its own name: the later of "weather_code" and "WeatherCodeValue" wins.
    QString WeatherCodeValue;
    std::optional<double> CloudCover;
    std::optional<double> PressureMsl;
    std::optional<double> SurfacePressure;
    std::optional<double> WindSpeed;
    std::optional<int> WindDirection;
    std::optional<double> WindGust;
    std::optional<int> IsDay; // 1 in daylight, 0 otherwise

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using Platform::JsonSetter;
        using M = CurrentWeatherModel;
        return std::tuple{
            JsonField<&M::Time>("time"),
            JsonField<&M::Interval>("interval"),
            JsonField<&M::Temperature>("temperature_2m"),
            JsonField<&M::RelativeHumidity>("relative_humidity_2m"),
            JsonField<&M::ApparentTemperature>("apparent_temperature"),
            JsonField<&M::Precipitation>("precipitation"),
            JsonField<&M::Rain>("rain"),
            JsonField<&M::Showers>("showers"),
            JsonField<&M::Snowfall>("snowfall"),
            JsonSetter<&M::SetWeatherCode>("weather_code"),
            JsonField<&M::WeatherCodeValue>("WeatherCodeValue"),
            JsonField<&M::CloudCover>("cloud_cover"),
            JsonField<&M::PressureMsl>("pressure_msl"),
            JsonField<&M::SurfacePressure>("surface_pressure"),
            JsonField<&M::WindSpeed>("wind_speed_10m"),
            JsonField<&M::WindDirection>("wind_direction_10m"),
            JsonField<&M::WindGust>("wind_gusts_10m"),
            JsonField<&M::IsDay>("is_day"),
        };
    }

private:
    std::optional<int> _weatherCode;
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather
