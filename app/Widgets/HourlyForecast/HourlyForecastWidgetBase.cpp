// SPDX-License-Identifier: MIT
#include "app/Widgets/HourlyForecast/HourlyForecastWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

// Takes the strip's inputs, drops those that change nothing and hands new hours to the view model,
// while the two unit inputs are only stored and signalled. Scroll requests reach the view model
// through ScrollViewModel.
HourlyForecastWidgetBase::HourlyForecastWidgetBase(QQuickItem *parent)
    : ForecastStripBase(false, parent), m_viewModel(std::make_shared<HourlyForecastWidgetViewModel>())
{
}

void HourlyForecastWidgetBase::setHourlyForecast(const QVariant &value)
{
    HourlyForecastList hours = TileInputs::HourlyPoints(value);
    // The converted points are compared, not the variants, so another QVariant with the same
    // points causes no signal and no scroll.
    if (hours == m_viewModel->HourlyForecast()) // the same points
        return;
    m_hourlyForecast = value;
    emit hourlyForecastChanged();
    // An early return added between here and the end would skip EndForecastChange.
    BeginForecastChange();
    m_viewModel->SetHourlyForecast(std::move(hours));
    // The width is the last layout's; the resize the new columns cause scrolls again.
    ScrollToCurrent();
    EndForecastChange();
}

void HourlyForecastWidgetBase::setTemperatureUnit(const QVariant &value)
{
    if (value == m_temperatureUnit)
        return;
    m_temperatureUnit = value;
    emit temperatureUnitChanged();
}

void HourlyForecastWidgetBase::setTimeFormat(const QVariant &value)
{
    if (value == m_timeFormat)
        return;
    m_timeFormat = value;
    emit timeFormatChanged();
}

void HourlyForecastWidgetBase::ScrollViewModel(double totalWidth, double viewportWidth)
{
    m_viewModel->ScrollToCurrent(totalWidth, viewportWidth);
}

} // namespace Corvanel::Weather::Widgets
