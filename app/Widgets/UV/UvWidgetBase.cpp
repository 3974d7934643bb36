// SPDX-License-Identifier: MIT
#include "app/Widgets/UV/UvWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

// Hands the UV tile's two lists from QML to the view model created here. Each setter stores the
// value and signals even when it is unchanged, then forwards the converted points.
UvWidgetBase::UvWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<UvWidgetViewModel>())
{
}

void UvWidgetBase::setHourlyForecast(const QVariant &value)
{
    m_hourlyForecast = value;
    emit hourlyForecastChanged();
    m_viewModel->SetHourlyForecastPoints(TileInputs::HourlyPoints(value));
}

void UvWidgetBase::setYesterdaysForecast(const QVariant &value)
{
    m_yesterdaysForecast = value;
    emit yesterdaysForecastChanged();
    m_viewModel->SetYesterdaysForecastPoints(TileInputs::HourlyPoints(value));
}

} // namespace Corvanel::Weather::Widgets
