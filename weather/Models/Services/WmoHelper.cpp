// SPDX-License-Identifier: MIT
#include "weather/Models/Services/WmoHelper.h"

#include <algorithm>
#include <array>

namespace Corvanel::Weather::Models::Services {

namespace {

// Turns a numeric weather code into a short English text. The table is constant and ordered by
// code, a check at build time refuses a broken order, and the lookup relies on that order for a
// binary search. An absent code and a code outside the table both end in the fallback text
// declared here. Nothing changes at run time, so the two public methods can be called in any
// order.
constexpr QStringView UnknownText = u"Unknown";

// Sorted by code; 15 and 16 are absent on purpose.
constexpr std::array<WmoHelper::Entry, 98> Descriptions{{
    {0, u"Clear sky"},
    {1, u"Mainly clear"},
    {2, u"Partly cloudy"},
    {3, u"Overcast"},
    {4, u"Smoke"},
    {5, u"Haze"},
    {6, u"Widespread dust"},
    {7, u"Dust or sand whirls"},
    {8, u"Dust or sand whirls"},
    {9, u"Duststorm or sandstorm"},
    {10, u"Mist"},
    {11, u"Shallow fog or ice"},
    {12, u"Shallow fog or ice"},
    {13, u"Lightning visible"},
    {14, u"Precipitation in sight"},
    {17, u"Thunderstorm, no rain"},
    {18, u"Squalls"},
    {19, u"Funnel clouds"},
    {20, u"Drizzle, or snow grains"},
    {21, u"Rain"},
    {22, u"Snow"},
    {23, u"Rain and snow"},
    {24, u"Freezing rain"},
    {25, u"Rain showers"},
    {26, u"Snow showers"},
    {27, u"Hail showers"},
    {28, u"Fog"},
    {29, u"Thunderstorm"},
    {30, u"Slight duststorm or sandstorm"},
    {31, u"Moderate duststorm or sandstorm"},
    {32, u"Moderate duststorm or sandstorm"},
    {33, u"Severe duststorm or sandstorm"},
    {34, u"Severe duststorm or sandstorm"},
    {35, u"Severe duststorm or sandstorm"},
    {36, u"Moderate blowing snow"},
    {37, u"Heavy drifting snow"},
    {38, u"Moderate blowing snow"},
    {39, u"Heavy drifting snow"},
    {40, u"Fog"},
    {41, u"Fog"},
    {42, u"Fog"},
    {43, u"Fog"},
    {44, u"Fog"},
    {45, u"Fog"},
    {46, u"Fog"},
    {47, u"Fog"},
    {48, u"Fog"},
    {49, u"Fog"},
    {50, u"Light drizzle"},
    {51, u"Light drizzle"},
    {52, u"Moderate drizzle"},
    {53, u"Moderate drizzle"},
    {54, u"Dense intensity drizzle"},
    {55, u"Dense intensity drizzle"},
    {56, u"Light freezing drizzle"},
    {57, u"Dense intensity freezing drizzle"},
    {58, u"Drizzle and rain"},
    {59, u"Drizzle and rain"},
    {60, u"Slight rain"},
    {61, u"Slight rain"},
    {62, u"Moderate rain"},
    {63, u"Moderate rain"},
    {64, u"Heavy intensity rain"},
    {65, u"Heavy intensity rain"},
    {66, u"Light freezing rain"},
    {67, u"Heavy intensity freezing rain"},
    {68, u"Rain or drizzle and snow"},
    {69, u"Rain or drizzle and snow"},
    {70, u"Intermittent snow fall"},
    {71, u"Slight snow fall"},
    {72, u"Moderate snow fall"},
    {73, u"Moderate snow fall"},
    {74, u"Heavy intensity snow fall"},
    {75, u"Heavy intensity snow fall"},
    {76, u"Diamond dust"},
    {77, u"Snow grains"},
    {78, u"Snow crystals"},
    {79, u"Ice pellets"},
    {80, u"Slight rain showers"},
    {81, u"Moderate rain showers"},
    {82, u"Violent rain showers"},
    {83, u"Light rain/snow mix"},
    {84, u"Moderate rain/snow mix"},
    {85, u"Slight snow showers"},
    {86, u"Heavy snow showers"},
    {87, u"Snow pellets"},
    {88, u"Snow pellets"},
    {89, u"Hail"},
    {90, u"Hail"},
    {91, u"Slight rain"},
    {92, u"Moderate or heavy rain"},
    {93, u"Slight snow"},
    {94, u"Moderate or heavy snow"},
    {95, u"Thunderstorm"},
    {96, u"Thunderstorm with slight hail"},
    {97, u"Thunderstorm, heavy, no hail"},
    {98, u"Thunderstorm, dust or sandstorm"},
    {99, u"Thunderstorm with heavy hail"},
}};

// Compares neighbours with >=, so a duplicate code fails as well as a swapped pair. Removing a row
// without lowering the array size fails too: the spare last entry would be filled with code 0,
// which follows 99.
constexpr bool IsStrictlySorted()
{
    // Starts at 1 because each step looks back at i - 1.
    for (std::size_t i = 1; i < Descriptions.size(); ++i)
        if (Descriptions[i - 1].Code >= Descriptions[i].Code)
            return false;
    return true;
}
static_assert(IsStrictlySorted(), "the lookup below is a binary search");

} // namespace

// The span refers to the constant array itself, which lasts as long as the program, so a caller
// may keep it.
std::span<const WmoHelper::Entry> WmoHelper::WeatherCodeDescriptions()
{
    return Descriptions;
}

QString WmoHelper::GetWeatherCodeDescription(std::optional<int> weatherCode)
{
    // Has to come first, as the search below dereferences the optional.
    if (!weatherCode)
        return UnknownText.toString();
    // Finds the first entry whose code is not below the wanted one. For 15 that is the entry of
    // 17, for -1 the entry of 0, and for 100 there is none, which gives end().
    const auto it = std::lower_bound(Descriptions.begin(), Descriptions.end(), *weatherCode,
                                     [](const Entry &e, int code) { return e.Code < code; });
    // The test for end() must precede the read of it->Code. The second test turns a near hit into
    // the fallback: 15 lands on 17 and must not be given the text of 17.
    if (it == Descriptions.end() || it->Code != *weatherCode)
        return UnknownText.toString();
    // Copies the characters into a QString of its own.
    return it->Text.toString();
}

} // namespace Corvanel::Weather::Models::Services
