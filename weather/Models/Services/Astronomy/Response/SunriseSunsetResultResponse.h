// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {

// The "results" object of the sun-and-moon answer; every member optional, texts as sent.
struct SunriseSunsetResultResponse
{
    // Dates and times are unparsed texts; a null string marks one that was not set.
    QString Date;
    QString Sunrise;
    QString Sunset;
    QString FirstLight;
    QString LastLight;
    QString Dawn;
    QString Dusk;
    QString SolarNoon;
    QString GoldenHour;
    QString DayLength;
    QString NauticalTwilightBegin;
    QString NauticalTwilightEnd;
    QString Timezone;
    // An offset of 0 is a real value, so ask has_value() rather than testing the number; an empty
    // offset must not be read as UTC.
    std::optional<int> UtcOffset;
    std::optional<double> SunAltitude;
    std::optional<double> SunAzimuth;
    // The azimuths of sunrise and sunset are held apart from SunAzimuth, so one can be present
    // without the others.
    std::optional<double> SunriseAzimuth;
    std::optional<double> SunsetAzimuth;
    QString Moonrise;
    QString Moonset;
    // A number here, whereas AstronomyResponse holds its moon illumination as a text, so the two
    // cannot be swapped without conversion.
    std::optional<double> MoonIllumination;
    QString MoonPhase;
    // Independent of the MoonPhase text: either may be set alone, and nothing here derives one
    // from the other.
    std::optional<double> MoonPhaseValue;
    // Has three states: empty, false and true. Testing the optional itself only asks whether a
    // value is present, so an optional holding false still passes an if; compare with true or use
    // value_or(false).
    std::optional<bool> MoonAlwaysUp;
    std::optional<bool> MoonAlwaysDown;
    std::optional<double> Elevation;

    // Member types come from the member pointers, so changing a field's type needs no edit here,
    // while adding a field does.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = SunriseSunsetResultResponse;
        // The literals are the wire names; UtcOffset, for instance, is tied to "utc_offset"
        // whatever the member is called.
        return std::tuple{JsonField<&R::Date>("date"),
                          JsonField<&R::Sunrise>("sunrise"),
                          JsonField<&R::Sunset>("sunset"),
                          JsonField<&R::FirstLight>("first_light"),
                          JsonField<&R::LastLight>("last_light"),
                          JsonField<&R::Dawn>("dawn"),
                          JsonField<&R::Dusk>("dusk"),
                          JsonField<&R::SolarNoon>("solar_noon"),
                          JsonField<&R::GoldenHour>("golden_hour"),
                          JsonField<&R::DayLength>("day_length"),
                          JsonField<&R::NauticalTwilightBegin>("nautical_twilight_begin"),
                          JsonField<&R::NauticalTwilightEnd>("nautical_twilight_end"),
                          JsonField<&R::Timezone>("timezone"),
                          JsonField<&R::UtcOffset>("utc_offset"),
                          JsonField<&R::SunAltitude>("sun_altitude"),
                          JsonField<&R::SunAzimuth>("sun_azimuth"),
                          JsonField<&R::SunriseAzimuth>("sunrise_azimuth"),
                          JsonField<&R::SunsetAzimuth>("sunset_azimuth"),
                          JsonField<&R::Moonrise>("moonrise"),
                          JsonField<&R::Moonset>("moonset"),
                          JsonField<&R::MoonIllumination>("moon_illumination"),
                          JsonField<&R::MoonPhase>("moon_phase"),
                          JsonField<&R::MoonPhaseValue>("moon_phase_value"),
                          JsonField<&R::MoonAlwaysUp>("moon_always_up"),
                          JsonField<&R::MoonAlwaysDown>("moon_always_down"),
                          JsonField<&R::Elevation>("elevation")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Astronomy::Response
