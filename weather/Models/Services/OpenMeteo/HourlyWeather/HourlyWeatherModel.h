// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/Base/BaseModel.h"

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather {

// The "hourly" block: one entry per hour in every series, null series for values not asked for.
// Units as the service sends them (°C, %, mm, cm, hPa, m, km/h, degrees).
class HourlyWeatherModel : public Base::BaseModel
{
public:
    // The suffix gives the height above ground, 2 m here and 10 m for the wind series. For hour i,
    // test the series, then its entry i, since either can be null; Time[i] is the matching hour.
    Base::NullableDoubleArray Temperature2m;
    Base::NullableDoubleArray RelativeHumidity2m;
    Base::NullableDoubleArray DewPoint2m;
    Base::NullableDoubleArray ApparentTemperature;
    // A percentage, not an amount; the amount for the same hour is in Precipitation.
    Base::NullableDoubleArray PrecipitationProbability;
    Base::NullableDoubleArray Precipitation;
    Base::NullableDoubleArray Rain;
    Base::NullableDoubleArray Showers;
    Base::NullableDoubleArray Snowfall;
    // In metres, whereas Snowfall is in centimetres: 0.05 here is the same thickness as 5 there.
    Base::NullableDoubleArray SnowDepth;
    Base::NullableDoubleArray PressureMsl;
    Base::NullableDoubleArray SurfacePressure;
    Base::NullableDoubleArray CloudCover;
    Base::NullableDoubleArray Visibility;
    Base::NullableDoubleArray WindSpeed10m;
    // Held as double, while CurrentWeatherModel keeps its wind direction as a whole number; code
    // shared by both has to convert.
    Base::NullableDoubleArray WindDirection10m;
    Base::NullableDoubleArray WindGusts10m;
    Base::NullableDoubleArray UVIndex;
    // A null entry means unknown, not night, so test for a value before comparing with 1.
    Base::NullableInt32Array IsDay; // 1 for a daylight hour

    // Hides BaseModel's function of the same name, so the base entries are present only because
    // the tuple below calls it by its qualified name.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using M = HourlyWeatherModel;
        // The first element is itself a tuple with the base entries. A new series needs a line
        // here as well as a member above, and its key must be the name the service uses.
        return std::tuple{
            Base::BaseModel::JsonMembers(),
            JsonField<&M::Temperature2m>("temperature_2m"),
            JsonField<&M::RelativeHumidity2m>("relative_humidity_2m"),
            JsonField<&M::DewPoint2m>("dew_point_2m"),
            JsonField<&M::ApparentTemperature>("apparent_temperature"),
            JsonField<&M::PrecipitationProbability>("precipitation_probability"),
            JsonField<&M::Precipitation>("precipitation"),
            JsonField<&M::Rain>("rain"),
            JsonField<&M::Showers>("showers"),
            JsonField<&M::Snowfall>("snowfall"),
            JsonField<&M::SnowDepth>("snow_depth"),
            JsonField<&M::PressureMsl>("pressure_msl"),
            JsonField<&M::SurfacePressure>("surface_pressure"),
            JsonField<&M::CloudCover>("cloud_cover"),
            JsonField<&M::Visibility>("visibility"),
            JsonField<&M::WindSpeed10m>("wind_speed_10m"),
            JsonField<&M::WindDirection10m>("wind_direction_10m"),
            JsonField<&M::WindGusts10m>("wind_gusts_10m"),
            JsonField<&M::UVIndex>("uv_index"),
            JsonField<&M::IsDay>("is_day"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::HourlyWeather
