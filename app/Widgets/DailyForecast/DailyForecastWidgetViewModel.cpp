// SPDX-License-Identifier: MIT
#include "app/Widgets/DailyForecast/DailyForecastWidgetViewModel.h"

#include "app/Widgets/CurrentHour.h"
#include "app/Widgets/ForecastStripScroll.h"

namespace Corvanel::Weather::Widgets {

// Stores the strip's days and sets the scroll offset that shows today. The comparison is by
// pointer, so a point altered in place counts as no change.
void DailyForecastWidgetViewModel::SetDailyForecast(DailyForecastList value)
{
    if (value == m_DailyForecast.Items()) // the same point objects in the same order
        return;
    NotifyOfChange(DailyForecastProperty, std::move(value), m_DailyForecast);
}

void DailyForecastWidgetViewModel::ScrollToCurrent(double totalWidth, double viewportWidth)
{
    // Null points are passed over but still counted, so the position remains a valid index into
    // the full list whose size is passed below.
    const auto current = CurrentHour::Position(m_DailyForecast.Items());
    if (!current)
        return;
    SetScrollOffsetValue(QPointF(
        ForecastStripScroll::CurrentColumnOffset(*current, m_DailyForecast.Items().size(), totalWidth, viewportWidth), 0));
}

} // namespace Corvanel::Weather::Widgets
