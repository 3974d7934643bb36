// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/WindowStyleMode.h"
#include "weather/Models/Implementation/Units.h"

#include <array>
#include <cstdint>

namespace Corvanel::Weather::Models {

// Every member of each enumeration the preferences choose from, in declaration order: the
// choices the store offers, and the test a number read from the file must pass.
template <typename E>
struct PreferenceMembers;

#define TAVELO_PREFERENCE_MEMBERS_(Enum, ...)                                                     \
    template <>                                                                                   \
    struct PreferenceMembers<Enum>                                                                \
    {                                                                                             \
        static constexpr std::array All{__VA_ARGS__};                                             \
    };

TAVELO_PREFERENCE_MEMBERS_(Implementation::TemperatureUnits, Implementation::TemperatureUnits::Fahrenheit,
                           Implementation::TemperatureUnits::Celsius)
TAVELO_PREFERENCE_MEMBERS_(Implementation::SoilMoistureUnits, Implementation::SoilMoistureUnits::Percent,
                           Implementation::SoilMoistureUnits::Index)
TAVELO_PREFERENCE_MEMBERS_(Implementation::TimeFormatUnits, Implementation::TimeFormatUnits::TwelveHr,
                           Implementation::TimeFormatUnits::TwentyFourHr)
TAVELO_PREFERENCE_MEMBERS_(Implementation::DistanceUnits, Implementation::DistanceUnits::Imperial,
                           Implementation::DistanceUnits::Metric)
TAVELO_PREFERENCE_MEMBERS_(Implementation::BarometerUnits, Implementation::BarometerUnits::InHg,
                           Implementation::BarometerUnits::MmHg, Implementation::BarometerUnits::HPa)
TAVELO_PREFERENCE_MEMBERS_(Implementation::WindSpeedUnits, Implementation::WindSpeedUnits::Mph,
                           Implementation::WindSpeedUnits::FtSec, Implementation::WindSpeedUnits::MSec,
                           Implementation::WindSpeedUnits::KmHr, Implementation::WindSpeedUnits::Knots)
TAVELO_PREFERENCE_MEMBERS_(WindowStyleMode, WindowStyleMode::Default, WindowStyleMode::Acrylic,
                           WindowStyleMode::Mica)
#undef TAVELO_PREFERENCE_MEMBERS_

// The member with this number; a number that names no member gives member 0, the default,
// because every reader of the choice expects a member.
template <typename E>
constexpr E PreferenceMemberOrDefault(std::int32_t number)
{
    for (E member : PreferenceMembers<E>::All)
        if (static_cast<std::int32_t>(member) == number)
            return member;
    return PreferenceMembers<E>::All.front();
}

} // namespace Corvanel::Weather::Models
