// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Wind/WindWidgetViewModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The wind tile's item: it owns the tile's view model, hands it the inputs, and places the
// arrowhead on its canvas at the compass point the wind comes from. WindWidget.qml is its
// layout; it names the canvas and the arrowhead through `indicatorCanvas` and `windIndicator`.
class WindWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the current conditions (a DetailedForecastPoint, or null) and the wind-speed unit
    // (null while unset).
    Q_PROPERTY(QVariant currentForecast READ currentForecast WRITE setCurrentForecast NOTIFY currentForecastChanged)
    Q_PROPERTY(QVariant windSpeedUnit READ windSpeedUnit WRITE setWindSpeedUnit NOTIFY windSpeedUnitChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::WindWidgetViewModel *viewModel READ viewModel CONSTANT)
    Q_PROPERTY(QQuickItem *indicatorCanvas READ indicatorCanvas WRITE setIndicatorCanvas NOTIFY indicatorCanvasChanged)
    Q_PROPERTY(QQuickItem *windIndicator READ windIndicator WRITE setWindIndicator NOTIFY windIndicatorChanged)

public:
    explicit WindWidgetBase(QQuickItem *parent = nullptr);

    QVariant currentForecast() const { return m_currentForecast; }
    void setCurrentForecast(const QVariant &value);
    QVariant windSpeedUnit() const { return m_windSpeedUnit; }
    void setWindSpeedUnit(const QVariant &value);
    WindWidgetViewModel *viewModel() const { return m_viewModel.get(); }
    QQuickItem *indicatorCanvas() const { return m_canvas; }
    void setIndicatorCanvas(QQuickItem *canvas);
    QQuickItem *windIndicator() const { return m_indicator; }
    void setWindIndicator(QQuickItem *indicator);

    // The view model's texts, then the arrowhead.
    void Update();

signals:
    void currentForecastChanged();
    void windSpeedUnitChanged();
    void indicatorCanvasChanged();
    void windIndicatorChanged();

protected:
    void componentComplete() override;

private:
    // Places and turns the arrowhead; nothing before the tile is complete or without a direction
    // (the arrowhead then keeps its place and visibility, hidden until a first direction).
    void UpdateWindIndicator();

    std::shared_ptr<WindWidgetViewModel> m_viewModel;
    QVariant m_currentForecast;
    QVariant m_windSpeedUnit;
    QPointer<QQuickItem> m_canvas;
    QPointer<QQuickItem> m_indicator;
    QMetaObject::Connection m_canvasWidth;
    QMetaObject::Connection m_canvasHeight;
    bool m_loaded = false;
};

} // namespace Corvanel::Weather::Widgets
