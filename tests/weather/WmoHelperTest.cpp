// SPDX-License-Identifier: MIT
#include "weather/Models/Services/WmoHelper.h"

#include <gtest/gtest.h>

#include <set>

using Corvanel::Weather::Models::Services::WmoHelper;

TEST(WmoHelper, TableHoldsEveryCodeUpTo99But15And16)
{
    std::set<int> codes;
    for (const auto &entry : WmoHelper::WeatherCodeDescriptions()) {
        codes.insert(entry.Code);
        EXPECT_FALSE(entry.Text.isEmpty()) << entry.Code;
    }
    EXPECT_EQ(WmoHelper::WeatherCodeDescriptions().size(), 98u);
    for (int code = 0; code <= 99; ++code)
        EXPECT_EQ(codes.count(code), (code == 15 || code == 16) ? 0u : 1u) << code;
}

TEST(WmoHelper, DescribesCodes)
{
    const struct {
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
    for (const auto &c : cases)
        EXPECT_EQ(WmoHelper::GetWeatherCodeDescription(c.code), QString::fromUtf8(c.text))
            << (c.code ? *c.code : -999);
}
