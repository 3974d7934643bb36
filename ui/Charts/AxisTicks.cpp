// SPDX-License-Identifier: MIT
#include "ui/Charts/AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Ui {

namespace {

// Steps that should land exactly on the maximum (0.12 / 0.02 = 5.9999...) still count it.
constexpr double Tolerance = 1e-9;

bool Usable(double step) { return std::isfinite(step) && step > 0; }

} // namespace

// Works with whole multiples of step and multiplies each one out, so rounding errors do not add up
// along the axis. From 3 to 22 with step 5, first is 1 and count is 4, giving 5, 10, 15 and 20.
std::vector<double> AxisTicks::ValueSeparators(double minimum, double maximum, double step)
{
    if (!std::isfinite(minimum))
        minimum = 0;
    if (!std::isfinite(maximum) || maximum <= minimum)
        return {minimum};
    const double range = maximum - minimum;
    // Two finite ends can still lie so far apart that their difference overflows to infinity.
    if (!std::isfinite(range))
        return {minimum};
    if (!Usable(step))
        step = range / DefaultSeparatorCount;
    // A step so small that the count overflows: no whole factor can be found, so take the
    // largest count outright.
    if (!(range / step < 1e15))
        step = range / (MaxValueSeparators - 1);

    double first = std::ceil(minimum / step - Tolerance);
    double count = std::floor(maximum / step + Tolerance) - first + 1;
    // From 0 to 100 with step 1 there would be 101 separators. The factor is ceil(101 / 32) = 4,
    // and step 4 leaves 26.
    if (count > MaxValueSeparators) {
        const double factor = std::ceil(count / MaxValueSeparators);
        step *= factor;
        first = std::ceil(minimum / step - Tolerance);
        count = std::min(std::floor(maximum / step + Tolerance) - first + 1,
                         static_cast<double>(MaxValueSeparators));
    }
    std::vector<double> values;
    for (int k = 0; k < static_cast<int>(count); ++k)
        values.push_back((first + k) * step + 0.0); // + 0.0: no "-0" label
    // Reached when no multiple lies in the range, as with 1 to 2 and step 5.
    if (values.empty())
        values.push_back(minimum);
    return values;
}

std::vector<double> AxisTicks::TimeTicks(double first, double last, double interval,
                                         int minSeparators)
{
    if (!std::isfinite(first) || !std::isfinite(last) || last < first)
        return {};
    const double span = last - first;
    if (span == 0)
        return {first};
    if (!Usable(interval))
        return {first, last};

    double step = interval;
    // A span of 10 with interval 5 has only 2 gaps; if 4 are wanted, step becomes 2.5.
    if (span / step + Tolerance < minSeparators)
        step = span / std::min(minSeparators, MaxTimeTicks - 1);
    // 512 ticks enclose 511 gaps. A span of 1000 with interval 1 doubles the step and gives 501
    // ticks.
    if (span / step > MaxTimeTicks - 1)
        step *= std::ceil(span / step / (MaxTimeTicks - 1));
    const double gaps = std::floor(span / step + Tolerance);
    std::vector<double> ticks;
    for (int k = 0; k <= static_cast<int>(gaps); ++k)
        ticks.push_back(first + k * step);
    return ticks;
}

} // namespace Corvanel::Ui
