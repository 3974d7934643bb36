// SPDX-License-Identifier: MIT
#pragma once

#include "app/Helpers/RangeItem.h"

#include <QList>

#include <array>

namespace Corvanel::Weather::Controls {

// The range indicator's numbers. Its template stacks eight bars 4.5 high, 4 apart, above a
// margin of 3.5: one bar step is 8.5, and the centre of the lowest bar lies 5.75 above the common
// bottom edge. Changing the template's sizes means changing these constants with them.
class RangeIndicatorLevels
{
public:
    static constexpr int BarCount = 8;
    static constexpr double BarStep = 8.5;
    static constexpr double LowestBarCentre = 5.75;
    // Half the pointer's height, used while the pointer group has not been laid out.
    static constexpr double UnmeasuredHalfHeight = 3.5;

    // value held within [min, max]; a min above max gives max; NaN stays NaN.
    static double Clamp(double value, double min, double max);

    // How many bars, from the bottom, are lit for value on [min, max]: the ratio times eight,
    // rounded half to even. A value that is not a number, or a scale whose maximum does not
    // exceed its minimum, lights none.
    static int FilledBars(double value, double min, double max);

    // Opacity of Bar1 (top) to Bar8 (bottom): the unlit upper bars 0.1, 0.15, 0.2 ..., the lit
    // ones 1.
    static std::array<double, BarCount> Opacities(int filledBars);

    // The bottom margin that lifts the pointer group so that its centre line meets the centre of
    // the topmost lit bar; 0 with no lit bar. indicatorHeight: the group's laid-out height (0
    // while not laid out).
    static double PointerOffset(int filledBars, double indicatorHeight);

    // The first band in list order whose bounds (both inclusive) hold value; none for NaN, a
    // gap between bands, or a value outside them all. A band without two bounds holds nothing.
    static const Models::RangeItem *FindBand(const QList<Models::RangeItem> &ranges, double value);
};

} // namespace Corvanel::Weather::Controls
