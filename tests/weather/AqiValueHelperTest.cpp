// SPDX-License-Identifier: MIT
#include "weather/Models/Helpers/AqiValueHelper.h"

#include <gtest/gtest.h>

using Corvanel::Weather::Models::Helpers::AqiValueHelper;

TEST(AqiValueHelper, BandsIncludeTheirUpperThreshold)
{
    const struct {
        std::optional<int> value;
        const char *band;
        const char *detailsStart;
    } cases[] = {
        {std::nullopt, "Unknown", "Air quality is unknown."},
        {-5, "Good", "Air quality is considered satisfactory"},
        {0, "Good", "Air quality is considered satisfactory"},
        {50, "Good", "Air quality is considered satisfactory"},
        {51, "Moderate", "Air quality is acceptable; however"},
        {100, "Moderate", "Air quality is acceptable; however"},
        {101, "Unhealthy: Sensitive", "Members of sensitive groups"},
        {150, "Unhealthy: Sensitive", "Members of sensitive groups"},
        {151, "Unhealthy", "Everyone may begin"},
        {200, "Unhealthy", "Everyone may begin"},
        {201, "Very Unhealthy", "Health alert: everyone"},
        {300, "Very Unhealthy", "Health alert: everyone"},
        {301, "Hazardous", "Health warnings of emergency conditions."},
        {999, "Hazardous", "Health warnings of emergency conditions."},
    };
    for (const auto &c : cases) {
        const int shown = c.value ? *c.value : -999;
        EXPECT_EQ(AqiValueHelper::GetAqiValueDescription(c.value), QString::fromUtf8(c.band)) << shown;
        EXPECT_TRUE(AqiValueHelper::GetAqiValueDetails(c.value).startsWith(QString::fromUtf8(c.detailsStart)))
            << shown;
    }
}

TEST(AqiValueHelper, FullHealthTexts)
{
    EXPECT_EQ(AqiValueHelper::GetAqiValueDetails(42),
              u"Air quality is considered satisfactory, and air pollution poses little or no risk.");
    EXPECT_EQ(AqiValueHelper::GetAqiValueDetails(75),
              u"Air quality is acceptable; however, there may be a moderate health concern for a very "
              u"small number of people who are unusually sensitive to air pollution.");
    EXPECT_EQ(AqiValueHelper::GetAqiValueDetails(400),
              u"Health warnings of emergency conditions. The entire population is more likely to be "
              u"affected.");
}
