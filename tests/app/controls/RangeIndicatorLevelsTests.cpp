// SPDX-License-Identifier: MIT
#include "app/Controls/RangeIndicatorLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Corvanel::Weather::Controls::RangeIndicatorLevels;
using Corvanel::Weather::Models::RangeItem;

namespace {

// Comparisons with NaN are false, so a plain range check lets it slip through; the tests expect it
// to be handled explicitly.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

// The ratio is (value - min) / (max - min) over eight bars: 3 on 0..20 gives 0.15 * 8 = 1.2, so
// one bar. Exact halves go to the even number, so 2.5 gives 2 where std::round would give 3.
TEST(RangeIndicatorLevels, FilledBarsRoundTheRatioTimesEightHalfToEven)
{
    struct Case { double value, min, max; int filled; };
    const Case cases[] = {
        {3, 0, 20, 1},          // 1.2
        {2.5, 0, 8, 2},         // 2.5 → 2
        {3.5, 0, 8, 4},         // 3.5 → 4
        {0.3125, 0, 1, 2},
        {0.4375, 0, 1, 4},
        {0.0625, 0, 1, 0},      // 0.5 → 0
        {865, 865, 1090, 0},
        {1090, 865, 1090, 8},
        {1200, 865, 1090, 8},   // above the scale
        {-5, 0, 20, 0},         // below it
        {Inf, 0, 20, 8},
        // No number, or no scale: nothing lit.
        {NaN, 0, 20, 0},
        {5, 5, 5, 0},
        {10, 5, 5, 0},
        {10, 20, 5, 0},
        {10, 0, NaN, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RangeIndicatorLevels::FilledBars(c.value, c.min, c.max), c.filled)
            << c.value << " on " << c.min << ".." << c.max;
}

// Index 0 is Bar1 at the top, and bars light up from the bottom, index 7. An unlit bar has 0.1 +
// 0.05 * index, so index 6 gives 0.4; a lit one has 1.
TEST(RangeIndicatorLevels, UnlitUpperBarsFadeInFivePercentSteps)
{
    const auto one = RangeIndicatorLevels::Opacities(1);
    const double expectedOne[] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(one[i], expectedOne[i], 1e-12) << "Bar" << i + 1;
    const auto none = RangeIndicatorLevels::Opacities(0);
    // With nothing lit the lowest bar follows the same steps: 0.1 + 7 * 0.05 = 0.45.
    EXPECT_NEAR(none[7], 0.45, 1e-12);
    for (double opacity : RangeIndicatorLevels::Opacities(8))
        EXPECT_EQ(opacity, 1);
}

// The offset is the bar's centre minus half the pointer's height. With one bar lit the centre is
// 5.75, so a height of 20 gives 5.75 - 10 = -4.25. A height of 0 counts as 7. With no bar lit the
// offset is 0 whatever the height.
TEST(RangeIndicatorLevels, PointerMeetsTheCentreOfTheTopmostLitBar)
{
    struct Case { int filled; double height; double offset; };
    const Case cases[] = {
        {0, 20, 0},
        {0, 0, 0},
        {1, 0, 2.25},           // not laid out yet: half the pointer, 3.5
        {1, 20, -4.25},
        {8, 0, 65.25 - 3.5},    // the centre of Bar1
        {8, 7, 65.25 - 3.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(RangeIndicatorLevels::PointerOffset(c.filled, c.height), c.offset) << c.filled;
}

TEST(RangeIndicatorLevels, ClampHoldsTheValueOnTheScale)
{
    EXPECT_EQ(RangeIndicatorLevels::Clamp(5, 0, 3), 3);
    EXPECT_EQ(RangeIndicatorLevels::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(RangeIndicatorLevels::Clamp(2, 0, 3), 2);
    // The upper limit has the last word: 2 is raised to 5, then lowered to 3.
    EXPECT_EQ(RangeIndicatorLevels::Clamp(2, 5, 3), 3); // a minimum above the maximum gives the maximum
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(RangeIndicatorLevels::Clamp(NaN, 0, 3)));
}

TEST(RangeIndicatorLevels, TheFirstBandHoldingTheValueWinsAndGapsHoldNothing)
{
    // Both ends of a band belong to it. 3 lies in two bands and the earlier one wins, 2.995 falls
    // between two, and the band with a single bound holds nothing, not even its own 7.
    const QList<RangeItem> uv{
        {"Low", {0, 2.99}, "ThemeUvLowBrush"},
        {"Moderate", {3, 5.99}, "ThemeUvModerateBrush"},
        {"Overlapping", {3, 4}, "ThemeUvHighBrush"},
        {"Broken", {7}, "ThemeUvHighBrush"},
    };
    struct Case { double value; const char *label; };
    const Case cases[] = {{3, "Moderate"}, {0, "Low"}, {2.99, "Low"}, {5.99, "Moderate"},
                          {2.995, nullptr}, {7, nullptr}, {-1, nullptr}, {NaN, nullptr}};
    for (const Case &c : cases) {
        const RangeItem *band = RangeIndicatorLevels::FindBand(uv, c.value);
        if (c.label == nullptr) {
            EXPECT_EQ(band, nullptr) << c.value;
        } else {
            // Ends the test on null, since the next line dereferences the band.
            ASSERT_NE(band, nullptr) << c.value;
            EXPECT_EQ(band->Label(), c.label) << c.value;
        }
    }
    EXPECT_EQ(RangeIndicatorLevels::FindBand({}, 3), nullptr);
}
