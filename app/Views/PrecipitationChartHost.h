// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::ViewModels {
class PrecipitationViewModel;
}

namespace Corvanel::Weather::Views {

// Hands one of the precipitation view model's two charts to a column chart: the points, the
// highlight, the axis labels and the tooltip titles, set again whenever the view model changes
// one of them. The chart's scalar settings (width, limits, step, title) are bound in the layout.
class PrecipitationChartHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QQuickItem *chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(Series series READ series WRITE setSeries NOTIFY seriesChanged)

public:
    enum Series { Hourly, Daily };
    Q_ENUM(Series)

    explicit PrecipitationChartHost(QObject *parent = nullptr);

    QObject *viewModel() const { return m_viewModel; }
    void setViewModel(QObject *value);
    QQuickItem *chart() const { return m_chart; }
    void setChart(QQuickItem *value);
    Series series() const { return m_series; }
    void setSeries(Series value);

signals:
    void viewModelChanged();
    void chartChanged();
    void seriesChanged();

private:
    void Subscribe();
    void ScheduleApply();
    void Apply();

    QPointer<QObject> m_viewModel;
    QPointer<QQuickItem> m_chart;
    Series m_series = Hourly;
    bool m_applyPending = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Corvanel::Weather::Views
