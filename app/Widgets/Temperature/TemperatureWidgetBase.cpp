// SPDX-License-Identifier: MIT
#include "app/Widgets/Temperature/TemperatureWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

using Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Models::Implementation::WeatherForecast::HourlyForecastPoint;

// Takes the tile's inputs from QML as QVariants, keeps each as it was given for its getter, and
// passes a typed conversion on to the view model created here. In every setter the stored value
// and its signal come before the view model call, so a handler of the signal reads the new
// property while the view model still holds its earlier input.
TemperatureWidgetBase::TemperatureWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<TemperatureWidgetViewModel>())
{
}

void TemperatureWidgetBase::setCurrentForecast(const QVariant &value)
{
    m_currentForecast = value;
    emit currentForecastChanged();
    m_viewModel->SetCurrentForecast(TileInputs::Record<DetailedForecastPoint>(value));
}

void TemperatureWidgetBase::setHourlyForecast(const QVariant &value)
{
    m_hourlyForecast = value;
    emit hourlyForecastChanged();
    m_viewModel->SetHourlyForecast(TileInputs::HourlyPoints(value));
}

void TemperatureWidgetBase::setYesterdaysForecast(const QVariant &value)
{
    m_yesterdaysForecast = value;
    emit yesterdaysForecastChanged();
    m_viewModel->SetYesterdaysForecast(TileInputs::HourlyPoints(value));
}

void TemperatureWidgetBase::setTemperatureUnit(const QVariant &value)
{
    m_temperatureUnit = value;
    emit temperatureUnitChanged();
    m_viewModel->SetTemperatureUnit(TileInputs::Unit<Models::Implementation::TemperatureUnits>(value));
}

void TemperatureWidgetBase::setYesterdayAtCurrentPoint(const QVariant &value)
{
    // Compared with the view model's point, not with m_yesterdayAtCurrentPoint, because a
    // recomputation may have replaced the point since the last write here.
    auto point = TileInputs::Record<HourlyForecastPoint>(value);
    if (point == m_viewModel->YesterdayAtCurrentPoint())
        return;
    m_yesterdayAtCurrentPoint = value;
    emit yesterdayAtCurrentPointChanged();
    m_viewModel->SetYesterdayAtCurrentPoint(std::move(point));
}

} // namespace Corvanel::Weather::Widgets
