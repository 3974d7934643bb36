// SPDX-License-Identifier: MIT
#include "weather/Models/Services/WmoHelper.h"

#include <gtest/gtest.h>

#include <map>

using Corvanel::Weather::Models::Services::WmoHelper;

// The published table, as ranges that share one text; 15 and 16 have no entry.
struct CodeRange {
    int First;
    // Inclusive: {7, 8} covers two codes, and a row for a single code has Last equal to First.
    int Last;
    const char *Text;
};
// Only neighbouring codes can share a row, so a text may appear more than once: 36 and 38 read the
// same, but 37 between them does not.
constexpr CodeRange PublishedTexts[] = {
    {0, 0, "Clear sky"},
    {1, 1, "Mainly clear"},
    {2, 2, "Partly cloudy"},
    {3, 3, "Overcast"},
    {4, 4, "Smoke"},
    {5, 5, "Haze"},
    {6, 6, "Widespread dust"},
    {7, 8, "Dust or sand whirls"},
    {9, 9, "Duststorm or sandstorm"},
    {10, 10, "Mist"},
    {11, 12, "Shallow fog or ice"},
    {13, 13, "Lightning visible"},
    {14, 14, "Precipitation in sight"},
    {17, 17, "Thunderstorm, no rain"},
    {18, 18, "Squalls"},
    {19, 19, "Funnel clouds"},
    {20, 20, "Drizzle, or snow grains"},
    {21, 21, "Rain"},
    {22, 22, "Snow"},
    {23, 23, "Rain and snow"},
    {24, 24, "Freezing rain"},
    {25, 25, "Rain showers"},
    {26, 26, "Snow showers"},
    {27, 27, "Hail showers"},
    {28, 28, "Fog"},
    {29, 29, "Thunderstorm"},
    {30, 30, "Slight duststorm or sandstorm"},
    {31, 32, "Moderate duststorm or sandstorm"},
    {33, 35, "Severe duststorm or sandstorm"},
    {36, 36, "Moderate blowing snow"},
    {37, 37, "Heavy drifting snow"},
    {38, 38, "Moderate blowing snow"},
    {39, 39, "Heavy drifting snow"},
    {40, 49, "Fog"},
    {50, 51, "Light drizzle"},
    {52, 53, "Moderate drizzle"},
    {54, 55, "Dense intensity drizzle"},
    {56, 56, "Light freezing drizzle"},
    {57, 57, "Dense intensity freezing drizzle"},
    {58, 59, "Drizzle and rain"},
    {60, 61, "Slight rain"},
    {62, 63, "Moderate rain"},
    {64, 65, "Heavy intensity rain"},
    {66, 66, "Light freezing rain"},
    {67, 67, "Heavy intensity freezing rain"},
    {68, 69, "Rain or drizzle and snow"},
    {70, 70, "Intermittent snow fall"},
    {71, 71, "Slight snow fall"},
    {72, 73, "Moderate snow fall"},
    {74, 75, "Heavy intensity snow fall"},
    {76, 76, "Diamond dust"},
    {77, 77, "Snow grains"},
    {78, 78, "Snow crystals"},
    {79, 79, "Ice pellets"},
    {80, 80, "Slight rain showers"},
    {81, 81, "Moderate rain showers"},
    {82, 82, "Violent rain showers"},
    {83, 83, "Light rain/snow mix"},
    {84, 84, "Moderate rain/snow mix"},
    {85, 85, "Slight snow showers"},
    {86, 86, "Heavy snow showers"},
    {87, 88, "Snow pellets"},
    {89, 90, "Hail"},
    {91, 91, "Slight rain"},
    {92, 92, "Moderate or heavy rain"},
    {93, 93, "Slight snow"},
    {94, 94, "Moderate or heavy snow"},
    {95, 95, "Thunderstorm"},
    {96, 96, "Thunderstorm with slight hail"},
    {97, 97, "Thunderstorm, heavy, no hail"},
    {98, 98, "Thunderstorm, dust or sandstorm"},
    {99, 99, "Thunderstorm with heavy hail"},
};

// Spreads the ranges out to one entry per code, then compares them with the helper's own list and
// with its lookup function.
TEST(WmoHelper, EveryEntryMatchesThePublishedTable)
{
    // Keyed by code, so the comparison does not depend on the order in which the helper lists its
    // entries.
    std::map<int, QString> expected;
    for (const auto &range : PublishedTexts)
        for (int code = range.First; code <= range.Last; ++code)
            expected[code] = QString::fromUtf8(range.Text);
    // The codes 0 to 99 make 100, less 15 and 16. A code left out of the ranges by mistake would
    // lower the count and stop the test here.
    ASSERT_EQ(expected.size(), 98u);
    std::map<int, QString> actual;
    // emplace keeps the first entry and reports false for a repeated code. Without this check a
    // duplicate would vanish in the map and the comparison below could still pass.
    for (const auto &entry : WmoHelper::WeatherCodeDescriptions())
        EXPECT_TRUE(actual.emplace(entry.Code, entry.Text.toString()).second) << "code twice: " << entry.Code;
    // Fails on a missing code, an extra one or a differing text.
    EXPECT_EQ(actual, expected);
    // The comparison above reads only the list, so the lookup is asked for each code as well.
    for (const auto &[code, text] : expected)
        EXPECT_EQ(WmoHelper::GetWeatherCodeDescription(code), text) << code;
}

// Adds what the table test cannot cover: the gap at 15 and 16, numbers just outside the range at
// -1 and 100, and no code at all. Each of these must give "Unknown".
TEST(WmoHelper, DescribesCodes)
{
    const struct {
        // Optional because a missing code is valid input to the lookup, not an error.
        std::optional<int> code;
        const char *text;
    } cases[] = {
        {0, "Clear sky"},
        {3, "Overcast"},
        {8, "Dust or sand whirls"},
        {14, "Precipitation in sight"},
        {15, "Unknown"},
        {16, "Unknown"},
        {17, "Thunderstorm, no rain"},
        {35, "Severe duststorm or sandstorm"},
        {38, "Moderate blowing snow"},
        {49, "Fog"},
        {83, "Light rain/snow mix"},
        {99, "Thunderstorm with heavy hail"},
        {100, "Unknown"},
        {-1, "Unknown"},
        {std::nullopt, "Unknown"},
    };
    // On a failure, the row without a code prints -999, which no other row uses.
    for (const auto &c : cases)
        EXPECT_EQ(WmoHelper::GetWeatherCodeDescription(c.code), QString::fromUtf8(c.text))
            << (c.code ? *c.code : -999);
}
