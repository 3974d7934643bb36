// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Pressure/PressureWidgetViewModel.h"

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The pressure tile's item: it owns the tile's view model for its whole life and hands every
// input it is given to it (the view model decides whether anything changed). PressureWidget.qml
// is its layout, bound to `viewModel`.
class PressureWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs, as the dashboard's view model and the preferences hold them: the hourly forecast
    // and yesterday's hours (lists of hourly forecast points), and the barometer unit (null while
    // unset).
    Q_PROPERTY(QVariant hourlyForecast READ hourlyForecast WRITE setHourlyForecast NOTIFY hourlyForecastChanged)
    Q_PROPERTY(QVariant yesterdaysForecast READ yesterdaysForecast WRITE setYesterdaysForecast NOTIFY yesterdaysForecastChanged)
    Q_PROPERTY(QVariant barometerUnit READ barometerUnit WRITE setBarometerUnit NOTIFY barometerUnitChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::PressureWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit PressureWidgetBase(QQuickItem *parent = nullptr);

    QVariant hourlyForecast() const { return m_hourlyForecast; }
    void setHourlyForecast(const QVariant &value);
    QVariant yesterdaysForecast() const { return m_yesterdaysForecast; }
    void setYesterdaysForecast(const QVariant &value);
    QVariant barometerUnit() const { return m_barometerUnit; }
    void setBarometerUnit(const QVariant &value);
    PressureWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void hourlyForecastChanged();
    void yesterdaysForecastChanged();
    void barometerUnitChanged();

private:
    std::shared_ptr<PressureWidgetViewModel> m_viewModel;
    QVariant m_hourlyForecast;
    QVariant m_yesterdaysForecast;
    QVariant m_barometerUnit;
};

} // namespace Corvanel::Weather::Widgets
