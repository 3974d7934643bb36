// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/DailyForecast/DailyForecastWidgetViewModel.h"
#include "app/Widgets/ForecastStripBase.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// The daily strip's item: it owns the strip's view model and hands it a new list of days. It
// scrolls to today on new days, when it enters a window and when the box changes size, each
// time only once the box has a desired width above 0. The unit stays here for the columns'
// bindings. DailyForecastWidget.qml is its layout.
class DailyForecastWidgetBase : public Corvanel::Weather::Widgets::ForecastStripBase
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the days (a list of daily points) and the temperature unit (null while unset).
    Q_PROPERTY(QVariant dailyForecast READ dailyForecast WRITE setDailyForecast NOTIFY dailyForecastChanged)
    Q_PROPERTY(QVariant temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY temperatureUnitChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::DailyForecastWidgetViewModel *viewModel READ viewModel CONSTANT)

public:
    explicit DailyForecastWidgetBase(QQuickItem *parent = nullptr);

    QVariant dailyForecast() const { return m_dailyForecast; }
    void setDailyForecast(const QVariant &value);
    QVariant temperatureUnit() const { return m_temperatureUnit; }
    void setTemperatureUnit(const QVariant &value);
    DailyForecastWidgetViewModel *viewModel() const { return m_viewModel.get(); }

signals:
    void dailyForecastChanged();
    void temperatureUnitChanged();

protected:
    void ScrollViewModel(double totalWidth, double viewportWidth) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    std::shared_ptr<DailyForecastWidgetViewModel> m_viewModel;
    QVariant m_dailyForecast;
    QVariant m_temperatureUnit;
};

} // namespace Corvanel::Weather::Widgets
