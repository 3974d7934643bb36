// SPDX-License-Identifier: MIT
#include "app/Controls/RangeIndicatorLevels.h"

#include <cmath>

namespace Corvanel::Weather::Controls {

namespace {

// Round to the nearest integer with halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfToEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

} // namespace

double RangeIndicatorLevels::Clamp(double value, double min, double max)
{
    if (std::isnan(value))
        return value;
    const double atLeastMin = value < min ? min : value;
    // The maximum is tested last and therefore wins: Clamp(5, 10, 3) first rises to 10, then
    // returns 3.
    return atLeastMin > max ? max : atLeastMin;
}

int RangeIndicatorLevels::FilledBars(double value, double min, double max)
{
    // Written as !(max > min) to reject an empty scale as well, which would otherwise divide by
    // zero.
    if (std::isnan(value) || std::isnan(min) || std::isnan(max) || !(max > min))
        return 0;
    double ratio = (value - min) / (max - min);
    ratio = ratio < 0 ? 0 : (ratio > 1 ? 1 : ratio);
    // The ratio is already within 0 to 1, so the result stays within 0 to BarCount. On 0 to 100,
    // 31.25 gives 2.5 and lights two bars, 43.75 gives 3.5 and lights four.
    return static_cast<int>(RoundHalfToEven(ratio * BarCount));
}

std::array<double, RangeIndicatorLevels::BarCount> RangeIndicatorLevels::Opacities(int filledBars)
{
    std::array<double, BarCount> opacities{};
    // The array runs from the top while bars fill from the bottom: five lit bars leave indices 0
    // to 2 dimmed at 0.1, 0.15 and 0.2.
    const int dimmed = BarCount - filledBars;
    for (int i = 0; i < BarCount; ++i)
        opacities[i] = i < dimmed ? 0.1 + 0.05 * i : 1.0;
    return opacities;
}

double RangeIndicatorLevels::PointerOffset(int filledBars, double indicatorHeight)
{
    if (filledBars <= 0)
        return 0;
    const double half = indicatorHeight > 0 ? indicatorHeight / 2 : UnmeasuredHalfHeight;
    // One lit bar with an unmeasured pointer gives 0 + 5.75 - 3.5 = 2.25.
    return (filledBars - 1) * BarStep + LowestBarCentre - half;
}

const Models::RangeItem *RangeIndicatorLevels::FindBand(const QList<Models::RangeItem> &ranges, double value)
{
    for (const Models::RangeItem &band : ranges) {
        const QList<double> &bounds = band.Range();
        // With bands 0 to 50 and 50 to 100, a value of 50 belongs to whichever is listed first.
        // The returned pointer refers into the caller's list and must not outlive a change to it.
        if (bounds.size() >= 2 && value >= bounds[0] && value <= bounds[1])
            return &band;
    }
    return nullptr;
}

} // namespace Corvanel::Weather::Controls
