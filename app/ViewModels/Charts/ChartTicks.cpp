// SPDX-License-Identifier: MIT
#include "app/ViewModels/Charts/ChartTicks.h"

#include <QTimeZone>

namespace Corvanel::Weather::ViewModels::Charts {

namespace {
// Converts between wall-clock date-times and ticks by counting whole days from this date and
// adding the time of day.
const QDate Epoch(1, 1, 1);
}

qint64 ChartTicks::FromDateTime(const QDateTime &value)
{
    return Epoch.daysTo(value.date()) * PerDay +
           static_cast<qint64>(value.time().msecsSinceStartOfDay()) * PerMillisecond;
}

QDateTime ChartTicks::ToDateTime(qint64 ticks)
{
    qint64 days = ticks / PerDay;
    qint64 rest = ticks % PerDay;
    // Division truncates toward zero: -1 tick gives day 0 and rest -1, corrected to day -1 and
    // rest 863'999'999'999.
    if (rest < 0) {
        rest += PerDay;
        --days;
    }
    return QDateTime(Epoch.addDays(days),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest / PerMillisecond)),
                     QTimeZone::utc());
}

} // namespace Corvanel::Weather::ViewModels::Charts
