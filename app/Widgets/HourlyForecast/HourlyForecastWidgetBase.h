// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/ForecastStripBase.h"
#include "app/Widgets/HourlyForecast/HourlyForecastWidgetViewModel.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The hourly strip's item: it owns the strip's view model, hands it a new list of hours and
// scrolls to the current hour then (with the box's last desired width) and whenever the box
// changes size. The units stay here for the columns' bindings. HourlyForecastWidget.qml is its
// layout.
class HourlyForecastWidgetBase : public Corvanel::Weather::Widgets::ForecastStripBase
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the hours (a list of hourly points), the temperature unit and the clock format of
    // the hour labels (each null while unset).
    Q_PROPERTY(QVariant hourlyForecast READ hourlyForecast WRITE setHourlyForecast NOTIFY hourlyForecastChanged)
    Q_PROPERTY(QVariant temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY temperatureUnitChanged)
    Q_PROPERTY(QVariant timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::HourlyForecastWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit HourlyForecastWidgetBase(QQuickItem *parent = nullptr);

    QVariant hourlyForecast() const { return m_hourlyForecast; }
    void setHourlyForecast(const QVariant &value);
    QVariant temperatureUnit() const { return m_temperatureUnit; }
    void setTemperatureUnit(const QVariant &value);
    QVariant timeFormat() const { return m_timeFormat; }
    void setTimeFormat(const QVariant &value);
    HourlyForecastWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void hourlyForecastChanged();
    void temperatureUnitChanged();
    void timeFormatChanged();

protected:
    void ScrollViewModel(double totalWidth, double viewportWidth) override;

private:
    std::shared_ptr<HourlyForecastWidgetViewModel> m_viewModel;
    QVariant m_hourlyForecast;
    QVariant m_temperatureUnit;
    QVariant m_timeFormat;
};

} // namespace Corvanel::Weather::Widgets
