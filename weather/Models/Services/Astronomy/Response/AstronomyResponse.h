// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/MorningEveningResponse.h"

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>

namespace Corvanel::Weather::Models::Services::Astronomy::Response {

// The sun and moon values of the astronomy answer: times, statuses, phase and illumination as
// texts, positions and distances as numbers.
struct AstronomyResponse
{
    // The texts start as null strings and are held without parsing, so code that needs a real date
    // or time has to convert them and cope with a null text.
    QString Date;
    QString CurrentTime;
    QString MidNight;
    QString NightEnd;
    // Null until an object is assigned, so test it before reading a band. Copying the response
    // copies the pointer, and both copies then share one object.
    std::shared_ptr<MorningEveningResponse> Morning;
    QString Sunrise;
    QString Sunset;
    // Uses the same type as Morning; only the member it hangs on tells which half of the day the
    // bands belong to.
    std::shared_ptr<MorningEveningResponse> Evening;
    QString NightBegin;
    QString SunStatus;
    QString SolarNoon;
    QString DayLength;
    // Empty differs from 0 here: an altitude of 0 is a body on the horizon, so test for a value
    // before using the number.
    std::optional<double> SunAltitude;
    std::optional<double> SunDistance;
    std::optional<double> SunAzimuth;
    QString MoonPhase;
    QString Moonrise;
    QString Moonset;
    QString MoonStatus;
    std::optional<double> MoonAltitude;
    std::optional<double> MoonDistance;
    std::optional<double> MoonAzimuth;
    std::optional<double> MoonParallacticAngle;
    // A text, unlike the moon's positions, so it needs converting before arithmetic.
    QString MoonIlluminationPercentage;
    std::optional<double> MoonAngle;

    // Static and constexpr, so the mapping can be had without an instance. The fields and this
    // list are kept in step by hand: a new field that is not added here has no JSON key.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = AstronomyResponse;
        // Ties a member pointer to its key, so renaming a C++ member leaves the key alone;
        // NightEnd, for example, maps to "night_end".
        return std::tuple{JsonField<&R::Date>("date"),
                          JsonField<&R::CurrentTime>("current_time"),
                          JsonField<&R::MidNight>("mid_night"),
                          JsonField<&R::NightEnd>("night_end"),
                          JsonField<&R::Morning>("morning"),
                          JsonField<&R::Sunrise>("sunrise"),
                          JsonField<&R::Sunset>("sunset"),
                          JsonField<&R::Evening>("evening"),
                          JsonField<&R::NightBegin>("night_begin"),
                          JsonField<&R::SunStatus>("sun_status"),
                          JsonField<&R::SolarNoon>("solar_noon"),
                          JsonField<&R::DayLength>("day_length"),
                          JsonField<&R::SunAltitude>("sun_altitude"),
                          JsonField<&R::SunDistance>("sun_distance"),
                          JsonField<&R::SunAzimuth>("sun_azimuth"),
                          JsonField<&R::MoonPhase>("moon_phase"),
                          JsonField<&R::Moonrise>("moonrise"),
                          JsonField<&R::Moonset>("moonset"),
                          JsonField<&R::MoonStatus>("moon_status"),
                          JsonField<&R::MoonAltitude>("moon_altitude"),
                          JsonField<&R::MoonDistance>("moon_distance"),
                          JsonField<&R::MoonAzimuth>("moon_azimuth"),
                          JsonField<&R::MoonParallacticAngle>("moon_parallactic_angle"),
                          JsonField<&R::MoonIlluminationPercentage>("moon_illumination_percentage"),
                          JsonField<&R::MoonAngle>("moon_angle")};
    }
};

} // namespace Corvanel::Weather::Models::Services::Astronomy::Response
