// SPDX-License-Identifier: MIT
#pragma once

#include "app/Helpers/RangeItem.h"
#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Widgets {

using HourlyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>;
using OptionalDouble = std::optional<double>;
using RangeItemList = QList<Models::RangeItem>;

// The UV tile: the current hour's UV index, its band (Low to Extreme) with the band's advice,
// and the hours before and after it. Every change of an input recomputes the tile. Until a run
// every text is null. Runs on the UI thread.
class UvWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // Inputs. A list holding the same points as the stored one is no change.
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, HourlyForecastPoints)
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, YesterdaysForecastPoints)

    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, CurrentValue)
    TAVELO_PROPERTY(QString, CurrentValueText)
    TAVELO_PROPERTY(QString, CurrentStatusText)            // band label
    TAVELO_PROPERTY(QString, CurrentStatusDescriptionText) // the band's advice
    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, PreviousValue)
    TAVELO_PROPERTY(QString, PreviousHourText)
    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, NextValue)
    TAVELO_PROPERTY(QString, NextHourText)
    TAVELO_PROPERTY_AS(RangeItemList, QVariant, Ranges)

public:
    UvWidgetViewModel();

    const HourlyForecastList &HourlyForecastPoints() const { return m_HourlyForecastPoints.Items(); }
    void SetHourlyForecastPoints(HourlyForecastList value);
    const HourlyForecastList &YesterdaysForecastPoints() const { return m_YesterdaysForecastPoints.Items(); }
    void SetYesterdaysForecastPoints(HourlyForecastList value);

    // The five bands in the order they are searched, bounds both inclusive; the scale runs from
    // 0 to 20, and the gaps between the bands (2.99 to 3, ...) belong to no band.
    static RangeItemList DefaultRanges();
    // The advice of a band label; "Unknown UV index status." for any other label.
    static QString GetStatusDescription(const QString &label);

private:
    void Update();
};

} // namespace Corvanel::Weather::Widgets
