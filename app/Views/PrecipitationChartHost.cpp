// SPDX-License-Identifier: MIT
#include "app/Views/PrecipitationChartHost.h"

#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/Views/PrecipitationChartData.h"
#include "ui/Qml/ColumnChart.h"

namespace Corvanel::Weather::Views {

using ViewModels::PrecipitationViewModel;

// Connects a precipitation view model to a column chart. A new view model or series renews the
// subscriptions and fills the chart at once, while a new chart is only filled. Later change
// signals from the view model queue a single refill for the event loop. Both objects are held by
// weak pointers, so a destroyed one reads as null when the chart is next filled.
PrecipitationChartHost::PrecipitationChartHost(QObject *parent) : QObject(parent) {}

void PrecipitationChartHost::setViewModel(QObject *value)
{
    if (m_viewModel == value)
        return;
    m_viewModel = value;
    // Subscribe also fills the chart, so listeners to the signal below find it already up to date.
    Subscribe();
    emit viewModelChanged();
}

void PrecipitationChartHost::setChart(QQuickItem *value)
{
    if (m_chart == value)
        return;
    m_chart = value;
    Apply();
    emit chartChanged();
}

void PrecipitationChartHost::setSeries(Series value)
{
    if (m_series == value)
        return;
    m_series = value;
    Subscribe();
    emit seriesChanged();
}

void PrecipitationChartHost::Subscribe()
{
    // Without this a former view model or series would go on triggering refills, and repeated
    // calls would stack connections.
    for (const auto &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    auto *vm = qobject_cast<PrecipitationViewModel *>(m_viewModel.data());
    // The cast gives null for a missing, destroyed or differently typed object; nothing is
    // connected then, and Apply empties the chart.
    if (vm) {
        // A rebuild announces several members one after the other: the chart takes them once.
        const auto apply = [this] { ScheduleApply(); };
        // The rain axis labels serve both series, so this connection is made for either one.
        m_connections << connect(vm, &PrecipitationViewModel::RainValueLabelerYChanged, this, apply);
        if (m_series == Hourly) {
            m_connections << connect(vm, &PrecipitationViewModel::HourlyValuesChanged, this, apply)
                          << connect(vm, &PrecipitationViewModel::HourlySectionsChanged, this, apply)
                          << connect(vm, &PrecipitationViewModel::HourlyLabelerXChanged, this, apply)
                          << connect(vm, &PrecipitationViewModel::HourlyToolTipLabelFormatterChanged, this, apply);
        } else {
            m_connections << connect(vm, &PrecipitationViewModel::DailyValuesChanged, this, apply)
                          << connect(vm, &PrecipitationViewModel::DailySectionsChanged, this, apply)
                          << connect(vm, &PrecipitationViewModel::DailyLabelerXChanged, this, apply)
                          << connect(vm, &PrecipitationViewModel::DailyToolTipLabelFormatterChanged, this, apply);
        }
    }
    Apply();
}

void PrecipitationChartHost::ScheduleApply()
{
    // Values, sections and labels changing in one go thus post one refill instead of three.
    if (m_applyPending)
        return;
    m_applyPending = true;
    // The queued call runs only after the current code has returned to the event loop, and Qt
    // drops it if the host is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before applying, so a change announced during the refill can queue another
            // one.
            m_applyPending = false;
            Apply();
        },
        Qt::QueuedConnection);
}

void PrecipitationChartHost::Apply()
{
    auto *chart = qobject_cast<Ui::ColumnChart *>(m_chart.data());
    if (!chart)
        return;
    auto *vm = qobject_cast<PrecipitationViewModel *>(m_viewModel.data());
    if (!vm) {
        // Only the data is emptied; the labelers and tooltip formatter stay as last set.
        chart->SetPoints({});
        chart->SetSections({});
        return;
    }
    const bool hourly = m_series == Hourly;
    const auto &points = hourly ? vm->HourlyValues() : vm->DailyValues();
    chart->SetXLabeler(PrecipitationChartData::Labeler(hourly ? vm->HourlyLabelerX() : vm->DailyLabelerX()));
    chart->SetYLabeler(PrecipitationChartData::Labeler(vm->RainValueLabelerY()));
    // The formatter gets the same points as the columns below, so a column's index finds its own
    // point.
    chart->SetToolTipFormatter(PrecipitationChartData::ToolTip(
        hourly ? vm->HourlyToolTipLabelFormatter() : vm->DailyToolTipLabelFormatter(), points));
    chart->SetSections(PrecipitationChartData::Sections(hourly ? vm->HourlySections() : vm->DailySections()));
    chart->SetPoints(PrecipitationChartData::Columns(points));
}

} // namespace Corvanel::Weather::Views
