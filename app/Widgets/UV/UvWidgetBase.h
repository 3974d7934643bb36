// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/UV/UvWidgetViewModel.h"

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The UV tile's item: it owns the tile's view model for its whole life and hands every input it
// is given to it (the view model decides whether anything changed). UvWidget.qml is its layout.
class UvWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the hourly forecast and yesterday's hours (lists of hourly forecast points).
    Q_PROPERTY(QVariant hourlyForecast READ hourlyForecast WRITE setHourlyForecast NOTIFY hourlyForecastChanged)
    Q_PROPERTY(QVariant yesterdaysForecast READ yesterdaysForecast WRITE setYesterdaysForecast NOTIFY yesterdaysForecastChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::UvWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit UvWidgetBase(QQuickItem *parent = nullptr);

    QVariant hourlyForecast() const { return m_hourlyForecast; }
    void setHourlyForecast(const QVariant &value);
    QVariant yesterdaysForecast() const { return m_yesterdaysForecast; }
    void setYesterdaysForecast(const QVariant &value);
    UvWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void hourlyForecastChanged();
    void yesterdaysForecastChanged();

private:
    std::shared_ptr<UvWidgetViewModel> m_viewModel;
    QVariant m_hourlyForecast;
    QVariant m_yesterdaysForecast;
};

} // namespace Corvanel::Weather::Widgets
