// SPDX-License-Identifier: MIT
#include "app/Widgets/Humidity/HumidityWidgetBase.h"

#include "app/Helpers/ColorExtensions.h"
#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

namespace {

using Helpers::ColorExtensions;
using Models::Implementation::SoilMoistureUnits;
using Models::Implementation::WeatherForecast::DetailedForecastPoint;

} // namespace

// Receives the tile's inputs, keeps each as given for its getter and tells the view model what to
// recalculate. Conditions and colours lead to ApplyChart, which copies the three cached colours
// over before UpdateChart builds a series from them. New conditions or new hours of yesterday also
// rerun the comparison, while a new unit rebuilds only the gauge.
HumidityWidgetBase::HumidityWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<HumidityWidgetViewModel>())
{
}

void HumidityWidgetBase::setCurrentForecast(const QVariant &value)
{
    auto point = TileInputs::Record<DetailedForecastPoint>(value);
    if (point == m_viewModel->CurrentForecast()) // the same object
        return;
    m_currentForecast = value;
    emit currentForecastChanged();
    // The point has to be in the view model before the two updates below, since both read it from
    // there.
    m_viewModel->SetCurrentForecast(std::move(point));
    ApplyChart();
    m_viewModel->UpdateYesterday();
}

void HumidityWidgetBase::setYesterdaysForecast(const QVariant &value)
{
    HourlyForecastList hours = TileInputs::HourlyPoints(value);
    if (hours == m_viewModel->YesterdaysForecast()) // the same points
        return;
    m_yesterdaysForecast = value;
    emit yesterdaysForecastChanged();
    m_viewModel->SetYesterdaysForecast(std::move(hours));
    // Has no effect until current conditions with a time exist; setCurrentForecast runs the
    // comparison again then, so the two inputs can arrive in either order.
    m_viewModel->UpdateYesterday();
}

void HumidityWidgetBase::setSoilMoistureUnit(const QVariant &value)
{
    const auto unit = TileInputs::Unit<SoilMoistureUnits>(value);
    if (unit == m_viewModel->SoilMoistureUnit())
        return;
    m_soilMoistureUnit = value;
    emit soilMoistureUnitChanged();
    m_viewModel->SetSoilMoistureUnit(unit);
    // ApplyChart is not needed: once conditions exist, the view model already has the colours.
    m_viewModel->UpdateChart();
}

void HumidityWidgetBase::setInnerBorderStrokeColor(const QColor &value)
{
    if (value == m_innerBorderStrokeColor)
        return;
    m_innerBorderStrokeColor = value;
    emit innerBorderStrokeColorChanged();
    m_gaugeFillColor = ColorExtensions::ToSkia(value);
    ColourChanged();
}

void HumidityWidgetBase::setForegroundColor(const QColor &value)
{
    if (value == m_foregroundColor)
        return;
    m_foregroundColor = value;
    emit foregroundColorChanged();
    m_gaugeLabelColor = ColorExtensions::ToSkia(value);
    ColourChanged();
}

void HumidityWidgetBase::setOuterBorderStrokeColor(const QColor &value)
{
    if (value == m_outerBorderStrokeColor)
        return;
    m_outerBorderStrokeColor = value;
    emit outerBorderStrokeColorChanged();
    m_gaugeBackgroundColor = ColorExtensions::ToSkia(value);
    ColourChanged();
}

void HumidityWidgetBase::ColourChanged()
{
    // Nothing is lost by skipping, as ApplyChart hands over the cached colours when conditions
    // arrive.
    if (m_viewModel->CurrentForecast())
        ApplyChart();
}

void HumidityWidgetBase::RefreshColors()
{
    m_gaugeFillColor = ColorExtensions::ToSkia(m_innerBorderStrokeColor);
    m_gaugeLabelColor = ColorExtensions::ToSkia(m_foregroundColor);
    m_gaugeBackgroundColor = ColorExtensions::ToSkia(m_outerBorderStrokeColor);
}

void HumidityWidgetBase::ApplyChart()
{
    // A colour that converts to 0 looks the same as an unread one, so it is simply read again on
    // each call.
    if (m_gaugeFillColor == 0 || m_gaugeLabelColor == 0 || m_gaugeBackgroundColor == 0)
        RefreshColors();
    m_viewModel->SetGaugeFillColor(m_gaugeFillColor);
    m_viewModel->SetGaugeLabelColor(m_gaugeLabelColor);
    m_viewModel->SetGaugeBackgroundColor(m_gaugeBackgroundColor);
    m_viewModel->UpdateChart();
}

void HumidityWidgetBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Entering a window is the tile's "loaded".
    if (change == ItemSceneChange && value.window) {
        RefreshColors();
        if (m_viewModel->CurrentForecast())
            ApplyChart();
    }
}

} // namespace Corvanel::Weather::Widgets
