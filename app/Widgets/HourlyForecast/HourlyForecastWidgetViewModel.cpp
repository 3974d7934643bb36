// SPDX-License-Identifier: MIT
#include "app/Widgets/HourlyForecast/HourlyForecastWidgetViewModel.h"

#include "app/Widgets/CurrentHour.h"
#include "app/Widgets/ForecastStripScroll.h"

namespace Corvanel::Weather::Widgets {

// Stores the hours and turns the position of the current one into a horizontal scroll offset, so
// the list has to be set before ScrollToCurrent can find an hour in it.
void HourlyForecastWidgetViewModel::SetHourlyForecast(HourlyForecastList value)
{
    if (value == m_HourlyForecast.Items()) // the same point objects in the same order
        return;
    NotifyOfChange(HourlyForecastProperty, std::move(value), m_HourlyForecast);
}

void HourlyForecastWidgetViewModel::ScrollToCurrent(double totalWidth, double viewportWidth)
{
    const auto current = CurrentHour::Position(m_HourlyForecast.Items());
    // Tests whether there is a position, not its value: the first column, at 0, still scrolls.
    if (!current)
        return;
    SetScrollOffsetValue(QPointF(
        ForecastStripScroll::CurrentColumnOffset(*current, m_HourlyForecast.Items().size(), totalWidth, viewportWidth), 0));
}

} // namespace Corvanel::Weather::Widgets
