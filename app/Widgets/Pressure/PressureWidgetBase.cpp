// SPDX-License-Identifier: MIT
#include "app/Widgets/Pressure/PressureWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

// Receives the pressure tile's inputs as QVariants and feeds them, decoded by TileInputs, to the
// view model. The setters share one order: store, signal, then forward. A handler running directly
// on the signal therefore still reads the view model's previous results.
PressureWidgetBase::PressureWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<PressureWidgetViewModel>())
{
}

void PressureWidgetBase::setHourlyForecast(const QVariant &value)
{
    m_hourlyForecast = value;
    emit hourlyForecastChanged();
    m_viewModel->SetHourlyForecastPoints(TileInputs::HourlyPoints(value));
}

void PressureWidgetBase::setYesterdaysForecast(const QVariant &value)
{
    m_yesterdaysForecast = value;
    emit yesterdaysForecastChanged();
    m_viewModel->SetYesterdaysForecastPoints(TileInputs::HourlyPoints(value));
}

void PressureWidgetBase::setBarometerUnit(const QVariant &value)
{
    m_barometerUnit = value;
    emit barometerUnitChanged();
    m_viewModel->SetBarometerUnits(TileInputs::Unit<Models::Implementation::BarometerUnits>(value));
}

} // namespace Corvanel::Weather::Widgets
