// SPDX-License-Identifier: MIT
#include "weather/Models/Helpers/AqiValueHelper.h"

#include <gtest/gtest.h>

using Corvanel::Weather::Models::Helpers::AqiValueHelper;

namespace {

// The published bands, each with both of its texts in full.
const char *const Good = "Air quality is considered satisfactory, and air pollution poses little or no risk.";
// The two literals join into one text, so the space before the first closing quote belongs to it.
const char *const Moderate = "Air quality is acceptable; however, there may be a moderate health concern for a very "
                             "small number of people who are unusually sensitive to air pollution.";
const char *const Sensitive = "Members of sensitive groups may experience health effects. The general public is not "
                              "likely to be affected.";
const char *const Unhealthy = "Everyone may begin to experience health effects; members of sensitive groups may "
                              "experience more serious health effects.";
const char *const VeryUnhealthy = "Health alert: everyone may experience more serious health effects.";
const char *const Hazardous = "Health warnings of emergency conditions. The entire population is more likely to be "
                              "affected.";

} // namespace

// Cases sit on both sides of each threshold: 50 is still Good and 51 already Moderate, 300 is Very
// Unhealthy and 301 Hazardous. Values below 0 count as Good, and there is no upper end to
// Hazardous.
TEST(AqiValueHelper, BandsIncludeTheirUpperThresholdWithBothTextsInFull)
{
    // The value is optional because no reading differs from a reading of 0: the first gives
    // Unknown, the second Good.
    const struct {
        std::optional<int> value;
        const char *band;
        const char *details;
    } cases[] = {
        {std::nullopt, "Unknown", "Air quality is unknown."},
        {-5, "Good", Good},
        {0, "Good", Good},
        {42, "Good", Good},
        {50, "Good", Good},
        {51, "Moderate", Moderate},
        {75, "Moderate", Moderate},
        {100, "Moderate", Moderate},
        {101, "Unhealthy: Sensitive", Sensitive},
        {150, "Unhealthy: Sensitive", Sensitive},
        {151, "Unhealthy", Unhealthy},
        {200, "Unhealthy", Unhealthy},
        {201, "Very Unhealthy", VeryUnhealthy},
        {300, "Very Unhealthy", VeryUnhealthy},
        {301, "Hazardous", Hazardous},
        {400, "Hazardous", Hazardous},
        {999, "Hazardous", Hazardous},
    };
    for (const auto &c : cases) {
        // Marks the case without a value in failure messages; it can't be mistaken for another
        // case, as the lowest value in the table is -5.
        const int shown = c.value ? *c.value : -999;
        // Both texts are checked for the same value, so a threshold moved in just one of the two
        // methods shows up here.
        EXPECT_EQ(AqiValueHelper::GetAqiValueDescription(c.value), QString::fromUtf8(c.band)) << shown;
        EXPECT_EQ(AqiValueHelper::GetAqiValueDetails(c.value), QString::fromUtf8(c.details)) << shown;
    }
}
