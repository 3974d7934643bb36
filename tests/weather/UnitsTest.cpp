// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/Units.h"

#include <gtest/gtest.h>

using Corvanel::Extensions::V2::EnumExtensions;
using namespace Corvanel::Weather::Models::Implementation;

namespace {

// Pins the number and the display text of the unit enums, casting each listed number to the enum E
// and comparing its description. E cannot be deduced from the list, so callers must name it.
template <typename E>
void ExpectMembers(std::initializer_list<std::pair<int, const char *>> expected)
{
    for (const auto &[number, description] : expected)
        EXPECT_EQ(EnumExtensions::ToDescription(static_cast<E>(number)), QString::fromUtf8(description))
            << number;
}

} // namespace

// The numbers are what the preferences file stores; they must never move.
TEST(Units, NumbersAndDescriptions)
{
    // Checked at compile time, so a change of underlying type stops the build.
    static_assert(sizeof(TemperatureUnits) == 4 && sizeof(WindSpeedUnits) == 4);
    ExpectMembers<TemperatureUnits>({{0, "°F"}, {1, "°C"}});
    ExpectMembers<WindSpeedUnits>({{0, "mph"}, {1, "ft/s"}, {2, "m/s"}, {3, "km/h"}, {4, "knots"}});
    ExpectMembers<BarometerUnits>({{0, "inHg"}, {1, "mmHg"}, {2, "hPa"}});
    ExpectMembers<DistanceUnits>({{0, "Imperial"}, {1, "Metric"}});
    ExpectMembers<TimeFormatUnits>({{0, "12h"}, {1, "24h"}});
    ExpectMembers<SoilMoistureUnits>({{0, "%"}, {1, "index"}});
    ExpectMembers<ThemeSelections>({{0, "Dark"}, {1, "Light"}});
    // The lists above tie numbers to texts without naming an enumerator; these lines tie two names
    // to their numbers.
    EXPECT_EQ(static_cast<int>(WindSpeedUnits::KmHr), 3);
    EXPECT_EQ(static_cast<int>(BarometerUnits::HPa), 2);
}
