// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality {

// Unit texts of "current_units", as received.
struct AirQualityUnits
{
    // Names the format of the time value, such as iso8601, rather than a physical unit.
    QString Time;
    QString Interval;
    // The index has no physical unit, so do not rely on a text being present when formatting it.
    QString UsAqi;
    QString Pm10;
    QString CarbonMonoxide;
    // Counterpart of AirQualityModel::Pm2_5: the member names differ, but both are bound to the
    // key "pm2_5".
    QString Pm25;
    QString NitrogenDioxide;
    QString SulphurDioxide;
    QString Ozone;
    QString AerosolOpticalDepth;
    QString Dust;
    QString UvIndex;
    QString UvIndexClearSky;
    QString Ammonia;
    // The pollen texts start as null strings and stay so when the answer brings no pollen units.
    QString AlderPollen;
    QString BirchPollen;
    QString GrassPollen;
    QString MugwortPollen;
    QString OlivePollen;
    QString RagweedPollen;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using U = AirQualityUnits;
        // Lists the same twenty keys as AirQualityModel::JsonMembers, so the unit of a value
        // stands under the value's own key: "ozone" here describes "ozone" there. Add or rename a
        // key in both tables together.
        return std::tuple{
            JsonField<&U::Time>("time"),
            JsonField<&U::Interval>("interval"),
            JsonField<&U::UsAqi>("us_aqi"),
            JsonField<&U::Pm10>("pm10"),
            JsonField<&U::CarbonMonoxide>("carbon_monoxide"),
            JsonField<&U::Pm25>("pm2_5"),
            JsonField<&U::NitrogenDioxide>("nitrogen_dioxide"),
            JsonField<&U::SulphurDioxide>("sulphur_dioxide"),
            JsonField<&U::Ozone>("ozone"),
            JsonField<&U::AerosolOpticalDepth>("aerosol_optical_depth"),
            JsonField<&U::Dust>("dust"),
            JsonField<&U::UvIndex>("uv_index"),
            JsonField<&U::UvIndexClearSky>("uv_index_clear_sky"),
            JsonField<&U::Ammonia>("ammonia"),
            JsonField<&U::AlderPollen>("alder_pollen"),
            JsonField<&U::BirchPollen>("birch_pollen"),
            JsonField<&U::GrassPollen>("grass_pollen"),
            JsonField<&U::MugwortPollen>("mugwort_pollen"),
            JsonField<&U::OlivePollen>("olive_pollen"),
            JsonField<&U::RagweedPollen>("ragweed_pollen"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality
