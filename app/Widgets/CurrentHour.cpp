// SPDX-License-Identifier: MIT
#include "app/Widgets/CurrentHour.h"

namespace Corvanel::Weather::Widgets {

// Finds the flagged hour through Position and copies the pointers to it and its neighbours,
// leaving a neighbour null where the lists have none.
std::optional<CurrentHour> CurrentHour::Find(const std::vector<HourlyPointPtr> &hours,
                                             const std::vector<HourlyPointPtr> &yesterday)
{
    const std::optional<std::size_t> current = Position(hours);
    if (!current)
        return std::nullopt;
    CurrentHour hour;
    hour.Current = hours[*current];
    // The position is unsigned, so subtracting 1 at index 0 would wrap around.
    if (*current > 0)
        hour.Previous = hours[*current - 1];
    else if (!yesterday.empty())
        hour.Previous = yesterday.back();
    if (*current + 1 < hours.size())
        hour.Next = hours[*current + 1];
    return hour;
}

} // namespace Corvanel::Weather::Widgets
