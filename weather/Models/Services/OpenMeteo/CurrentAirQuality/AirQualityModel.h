// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality {

// The "current" object of the air-quality answer, values as the service sends them (µg/m³,
// the index and the UV values without unit). The pollen members are read when present; the
// request never asks for them.
struct AirQualityModel
{
    // Kept as the received text; nothing here parses it or applies the UTC offset of the
    // surrounding answer.
    QString Time;
    // A plain int, so 0 can also mean that no interval was read; the optional members below can
    // tell the two apart.
    int Interval = 0; // seconds
    // A whole number, unlike the concentrations below. No value means no index is known, which
    // differs from an index of 0.
    std::optional<int> UsAqi;
    std::optional<double> Pm10;
    std::optional<double> CarbonMonoxide;
    // The underscore takes the place of the decimal point in 2.5, as in the key. The counterpart
    // in AirQualityUnits is spelled Pm25.
    std::optional<double> Pm2_5;
    std::optional<double> NitrogenDioxide;
    std::optional<double> SulphurDioxide;
    std::optional<double> Ozone;
    // A dimensionless optical thickness, so it must not be shown or summed with the concentrations
    // around it.
    std::optional<double> AerosolOpticalDepth;
    std::optional<double> Dust;
    std::optional<double> UvIndex;
    std::optional<double> UvIndexClearSky;
    std::optional<double> Ammonia;
    // This and the other pollen members normally have no value; do not present that as a pollen
    // count of zero.
    std::optional<double> AlderPollen;
    std::optional<double> BirchPollen;
    std::optional<double> GrassPollen;
    std::optional<double> MugwortPollen;
    std::optional<double> OlivePollen;
    std::optional<double> RagweedPollen;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using M = AirQualityModel;
        // Each entry ties one member to one key at compile time. A member added above also needs
        // an entry here, or reading through this table never reaches it.
        return std::tuple{
            JsonField<&M::Time>("time"),
            JsonField<&M::Interval>("interval"),
            JsonField<&M::UsAqi>("us_aqi"),
            JsonField<&M::Pm10>("pm10"),
            JsonField<&M::CarbonMonoxide>("carbon_monoxide"),
            JsonField<&M::Pm2_5>("pm2_5"),
            JsonField<&M::NitrogenDioxide>("nitrogen_dioxide"),
            JsonField<&M::SulphurDioxide>("sulphur_dioxide"),
            JsonField<&M::Ozone>("ozone"),
            JsonField<&M::AerosolOpticalDepth>("aerosol_optical_depth"),
            JsonField<&M::Dust>("dust"),
            JsonField<&M::UvIndex>("uv_index"),
            JsonField<&M::UvIndexClearSky>("uv_index_clear_sky"),
            JsonField<&M::Ammonia>("ammonia"),
            JsonField<&M::AlderPollen>("alder_pollen"),
            JsonField<&M::BirchPollen>("birch_pollen"),
            JsonField<&M::GrassPollen>("grass_pollen"),
            JsonField<&M::MugwortPollen>("mugwort_pollen"),
            JsonField<&M::OlivePollen>("olive_pollen"),
            JsonField<&M::RagweedPollen>("ragweed_pollen"),
        };
    }
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality
