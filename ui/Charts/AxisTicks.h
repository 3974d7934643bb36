// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace Corvanel::Ui {

// Where an axis draws its separators and labels, in data units. Every result is bounded, so no
// setting (a step of 0, a maximum below the minimum, NaN) can make a chart loop or allocate
// without end.
class AxisTicks
{
public:
    AxisTicks() = delete;

    static constexpr int MaxValueSeparators = 32;
    static constexpr int MaxTimeTicks = 512;
    // The step used when the given one is unusable: a sixth of the range.
    static constexpr int DefaultSeparatorCount = 6;

    // Multiples of step from the first one at or above minimum up to maximum (both inclusive).
    // A range that is empty or not finite gives the minimum alone; an unusable step gives a
    // sixth of the range; too many separators widen the step by a whole factor.
    static std::vector<double> ValueSeparators(double minimum, double maximum, double step);

    // first, first + interval, ... up to last. When that gives fewer than minSeparators gaps
    // the interval is divided so that there are at least that many. An unusable interval gives
    // first and last alone.
    static std::vector<double> TimeTicks(double first, double last, double interval,
                                         int minSeparators);
};

} // namespace Corvanel::Ui
