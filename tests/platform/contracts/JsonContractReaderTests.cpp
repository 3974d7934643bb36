// SPDX-License-Identifier: MIT
#include "SampleContracts.h"

#include <gtest/gtest.h>

#include <string>

using namespace ContractSamples;
using Corvanel::Platform::JsonContractError;
using Corvanel::Platform::ReadJsonContract;

TEST(JsonContractReader, ReadsNestedSeriesAndEnvelope)
{
    const auto response = ReadJsonContract<Response>(std::string_view(
        R"({"latitude": 52.5, "utc_offset_seconds": 3600, "timezone": "Europe/Berlin",
            "hourly_units": {"time": "iso8601"},
            "hourly": {"time": ["2024-01-01T00:00", "2024-01-01T01:00"], "temperature_2m": [1.5, null],
                       "weather_code": [0, null]}})"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Latitude, 52.5);
    EXPECT_EQ(response->UtcOffsetSeconds, 3600);
    EXPECT_EQ(response->Timezone, QStringLiteral("Europe/Berlin"));
    ASSERT_TRUE(response->HourlyUnits);
    EXPECT_EQ(response->HourlyUnits->Time(), QStringLiteral("iso8601"));
    EXPECT_TRUE(response->HourlyUnits->Temperature().isNull());
    ASSERT_TRUE(response->Hourly);
    EXPECT_EQ(response->Hourly->Time.size(), 2u);
    ASSERT_TRUE(response->Hourly->Temperature);
    EXPECT_EQ(*response->Hourly->Temperature, (std::vector<std::optional<double>>{1.5, std::nullopt}));
    ASSERT_TRUE(response->Hourly->WeatherCodeValues);
    EXPECT_EQ(*response->Hourly->WeatherCodeValues, (std::vector<QString>{"code 0", "Unknown"}));
}
