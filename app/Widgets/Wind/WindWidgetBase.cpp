// SPDX-License-Identifier: MIT
#include "app/Widgets/Wind/WindWidgetBase.h"

#include "app/Widgets/TileInputs.h"
#include "app/Widgets/Wind/WindIndicatorPlacement.h"

namespace Corvanel::Weather::Widgets {

using Models::Implementation::WeatherForecast::DetailedForecastPoint;

// Connects the tile's QML properties to its view model and keeps the arrowhead in step with them.
// A new record or unit is stored, announced, handed to the view model and followed by Update,
// which refreshes the texts and then the arrowhead. A new or resized canvas and a new arrowhead
// only need UpdateWindIndicator, which does nothing until componentComplete has run.
WindWidgetBase::WindWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<WindWidgetViewModel>())
{
}

void WindWidgetBase::setCurrentForecast(const QVariant &value)
{
    auto record = TileInputs::Record<DetailedForecastPoint>(value);
    // The comparison is by pointer, so a record changed in place and set again counts as the same
    // one and refreshes nothing.
    if (record == m_viewModel->CurrentForecast())
        return;
    m_currentForecast = value;
    emit currentForecastChanged();
    m_viewModel->SetCurrentForecast(std::move(record));
    Update();
}

void WindWidgetBase::setWindSpeedUnit(const QVariant &value)
{
    const auto unit = TileInputs::Unit<Models::Implementation::WindSpeedUnits>(value);
    if (unit == m_viewModel->WindSpeedUnit())
        return;
    m_windSpeedUnit = value;
    emit windSpeedUnitChanged();
    m_viewModel->SetWindSpeedUnit(unit);
    Update();
}

void WindWidgetBase::setIndicatorCanvas(QQuickItem *canvas)
{
    if (canvas == m_canvas)
        return;
    // Without this the previous canvas would go on triggering placements when it is resized. On
    // the first call both connections are still empty and disconnecting them does nothing.
    disconnect(m_canvasWidth);
    disconnect(m_canvasHeight);
    m_canvas = canvas;
    if (canvas) {
        // A resize moves the arrowhead with the canvas's centre.
        m_canvasWidth = connect(canvas, &QQuickItem::widthChanged, this, &WindWidgetBase::UpdateWindIndicator);
        m_canvasHeight = connect(canvas, &QQuickItem::heightChanged, this, &WindWidgetBase::UpdateWindIndicator);
    }
    emit indicatorCanvasChanged();
    UpdateWindIndicator();
}

void WindWidgetBase::setWindIndicator(QQuickItem *indicator)
{
    if (indicator == m_indicator)
        return;
    m_indicator = indicator;
    emit windIndicatorChanged();
    UpdateWindIndicator();
}

void WindWidgetBase::Update()
{
    m_viewModel->Update();
    UpdateWindIndicator();
}

void WindWidgetBase::componentComplete()
{
    QQuickItem::componentComplete();
    m_loaded = true;
    // Inputs set while the tile was being created could not place the arrowhead, so it is placed
    // here.
    Update();
}

void WindWidgetBase::UpdateWindIndicator()
{
    // Both items are held by QPointer, so one that has been destroyed reads as null here.
    if (!m_loaded || !m_canvas || !m_indicator)
        return;
    const auto &record = m_viewModel->CurrentForecast();
    if (!record || !record->WindDirection())
        return;
    m_indicator->setVisible(false);
    const WindIndicatorPlacement placement = WindIndicatorLayout::Place(
        *record->WindDirection(), m_canvas->size(), m_indicator->size());
    m_indicator->setX(placement.Left);
    m_indicator->setY(placement.Top);
    m_indicator->setTransformOrigin(QQuickItem::Center);
    m_indicator->setRotation(placement.Rotation);
    m_indicator->setVisible(true);
}

} // namespace Corvanel::Weather::Widgets
