// SPDX-License-Identifier: MIT
#include "app/Widgets/DailyForecast/DailyForecastWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

// Passes the strip's inputs on to its view model and starts the scroll to today. ScrollToCurrent
// belongs to the base class, which measures the box and viewport and calls back into
// ScrollViewModel; the true given to the base holds that back while the box has no width.
DailyForecastWidgetBase::DailyForecastWidgetBase(QQuickItem *parent)
    : ForecastStripBase(true, parent), m_viewModel(std::make_shared<DailyForecastWidgetViewModel>())
{
}

void DailyForecastWidgetBase::setDailyForecast(const QVariant &value)
{
    // The converted lists are compared, not the variants, so a new variant around the same points
    // emits nothing.
    DailyForecastList days = TileInputs::DailyPoints(value);
    if (days == m_viewModel->DailyForecast()) // the same points
        return;
    m_dailyForecast = value;
    emit dailyForecastChanged();
    // From here to EndForecastChange the base leaves the needed columns alone, so they are worked
    // out once, for the new position, and not for the new row at the old offset.
    BeginForecastChange();
    m_viewModel->SetDailyForecast(std::move(days));
    ScrollToCurrent();
    EndForecastChange();
}

void DailyForecastWidgetBase::setTemperatureUnit(const QVariant &value)
{
    if (value == m_temperatureUnit)
        return;
    m_temperatureUnit = value;
    emit temperatureUnitChanged();
}

void DailyForecastWidgetBase::ScrollViewModel(double totalWidth, double viewportWidth)
{
    m_viewModel->ScrollToCurrent(totalWidth, viewportWidth);
}

void DailyForecastWidgetBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    ForecastStripBase::itemChange(change, value);
    // Entering a window is the strip's "loaded".
    if (change == ItemSceneChange && value.window)
        ScrollToCurrent();
}

} // namespace Corvanel::Weather::Widgets
