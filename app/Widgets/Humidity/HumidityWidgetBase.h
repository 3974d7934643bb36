// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Humidity/HumidityWidgetViewModel.h"

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The humidity tile's item: it owns the tile's view model, hands it the changed inputs and runs
// the gauge's rebuild and the comparison. The gauge's three colours are read once (when the
// tile enters a window, or when a colour is still unread, i.e. 0) and again when one of them
// changes, which rebuilds the gauge as soon as current conditions exist. HumidityWidget.qml is
// its layout.
class HumidityWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the current conditions (a DetailedForecastPoint, or null), yesterday's hours (a
    // list of hourly points), the soil-moisture unit (the gauge's scale; null while unset).
    Q_PROPERTY(QVariant currentForecast READ currentForecast WRITE setCurrentForecast NOTIFY currentForecastChanged)
    Q_PROPERTY(QVariant yesterdaysForecast READ yesterdaysForecast WRITE setYesterdaysForecast NOTIFY yesterdaysForecastChanged)
    Q_PROPERTY(QVariant soilMoistureUnit READ soilMoistureUnit WRITE setSoilMoistureUnit NOTIFY soilMoistureUnitChanged)
    // The value arc, the label and the track; transparent by default.
    Q_PROPERTY(QColor innerBorderStrokeColor READ innerBorderStrokeColor WRITE setInnerBorderStrokeColor NOTIFY innerBorderStrokeColorChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor outerBorderStrokeColor READ outerBorderStrokeColor WRITE setOuterBorderStrokeColor NOTIFY outerBorderStrokeColorChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::HumidityWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit HumidityWidgetBase(QQuickItem *parent = nullptr);

    QVariant currentForecast() const { return m_currentForecast; }
    void setCurrentForecast(const QVariant &value);
    QVariant yesterdaysForecast() const { return m_yesterdaysForecast; }
    void setYesterdaysForecast(const QVariant &value);
    QVariant soilMoistureUnit() const { return m_soilMoistureUnit; }
    void setSoilMoistureUnit(const QVariant &value);
    QColor innerBorderStrokeColor() const { return m_innerBorderStrokeColor; }
    void setInnerBorderStrokeColor(const QColor &value);
    QColor foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(const QColor &value);
    QColor outerBorderStrokeColor() const { return m_outerBorderStrokeColor; }
    void setOuterBorderStrokeColor(const QColor &value);
    HumidityWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void currentForecastChanged();
    void yesterdaysForecastChanged();
    void soilMoistureUnitChanged();
    void innerBorderStrokeColorChanged();
    void foregroundColorChanged();
    void outerBorderStrokeColorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void RefreshColors();
    void ApplyChart();
    // After a colour changed: the gauge follows once current conditions exist.
    void ColourChanged();

    std::shared_ptr<HumidityWidgetViewModel> m_viewModel;
    QVariant m_currentForecast;
    QVariant m_yesterdaysForecast;
    QVariant m_soilMoistureUnit;
    QColor m_innerBorderStrokeColor = QColor(Qt::transparent);
    QColor m_foregroundColor = QColor(Qt::transparent);
    QColor m_outerBorderStrokeColor = QColor(Qt::transparent);
    // The colours as read (0xAARRGGBB); 0 is "not read yet".
    QRgb m_gaugeFillColor = 0;
    QRgb m_gaugeLabelColor = 0;
    QRgb m_gaugeBackgroundColor = 0;
};

} // namespace Corvanel::Weather::Widgets
