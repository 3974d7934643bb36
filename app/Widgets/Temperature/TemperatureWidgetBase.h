// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Temperature/TemperatureWidgetViewModel.h"

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The temperature tile's item: it owns the tile's view model for its whole life and hands every
// input it is given to it (the view model decides whether anything changed and recomputes).
// TemperatureWidget.qml is its layout.
class TemperatureWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the current conditions (a DetailedForecastPoint, or null), the hourly forecast and
    // yesterday's hours (lists of hourly forecast points), the temperature unit (null while unset)
    // and, optionally, yesterday's point of this hour (an HourlyForecastPoint; the next
    // recomputation replaces it).
    Q_PROPERTY(QVariant currentForecast READ currentForecast WRITE setCurrentForecast NOTIFY currentForecastChanged)
    Q_PROPERTY(QVariant hourlyForecast READ hourlyForecast WRITE setHourlyForecast NOTIFY hourlyForecastChanged)
    Q_PROPERTY(QVariant yesterdaysForecast READ yesterdaysForecast WRITE setYesterdaysForecast NOTIFY yesterdaysForecastChanged)
    Q_PROPERTY(QVariant temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY temperatureUnitChanged)
    Q_PROPERTY(QVariant yesterdayAtCurrentPoint READ yesterdayAtCurrentPoint WRITE setYesterdayAtCurrentPoint NOTIFY yesterdayAtCurrentPointChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::TemperatureWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit TemperatureWidgetBase(QQuickItem *parent = nullptr);

    QVariant currentForecast() const { return m_currentForecast; }
    void setCurrentForecast(const QVariant &value);
    QVariant hourlyForecast() const { return m_hourlyForecast; }
    void setHourlyForecast(const QVariant &value);
    QVariant yesterdaysForecast() const { return m_yesterdaysForecast; }
    void setYesterdaysForecast(const QVariant &value);
    QVariant temperatureUnit() const { return m_temperatureUnit; }
    void setTemperatureUnit(const QVariant &value);
    QVariant yesterdayAtCurrentPoint() const { return m_yesterdayAtCurrentPoint; }
    void setYesterdayAtCurrentPoint(const QVariant &value);
    TemperatureWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void currentForecastChanged();
    void hourlyForecastChanged();
    void yesterdaysForecastChanged();
    void temperatureUnitChanged();
    void yesterdayAtCurrentPointChanged();

private:
    std::shared_ptr<TemperatureWidgetViewModel> m_viewModel;
    QVariant m_currentForecast;
    QVariant m_hourlyForecast;
    QVariant m_yesterdaysForecast;
    QVariant m_temperatureUnit;
    QVariant m_yesterdayAtCurrentPoint;
};

} // namespace Corvanel::Weather::Widgets
