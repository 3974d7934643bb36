// SPDX-License-Identifier: MIT
#include "app/Widgets/YesterdayAtThisHour.h"

#include <algorithm>

namespace Corvanel::Weather::Widgets {

// Looks up yesterday's point by comparing texts: Find builds one key from the given moment and
// scans the list for it. Minutes are dropped, so 14:59 looks for 14:00.
QString YesterdayAtThisHour::Key(const QDateTime &now)
{
    // Calendar arithmetic on the wall-clock reading: a daylight-saving change cannot move the hour.
    const QDate date = now.date().addDays(-1);
    // Find compares exactly, so the zero padding matters: nine o'clock must read T09:00.
    return QStringLiteral("%1-%2-%3T%4:00")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(now.time().hour(), 2, 10, QLatin1Char('0'));
}

YesterdayAtThisHour::HourlyPointPtr YesterdayAtThisHour::Find(const std::vector<HourlyPointPtr> &yesterday,
                                                              const QDateTime &now)
{
    const QString key = Key(now);
    // Null entries in the list are passed over.
    const auto found = std::find_if(yesterday.begin(), yesterday.end(),
                                    [&key](const HourlyPointPtr &point) { return point && point->DateValue() == key; });
    return found != yesterday.end() ? *found : nullptr;
}

} // namespace Corvanel::Weather::Widgets
