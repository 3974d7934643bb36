// SPDX-License-Identifier: MIT
#pragma once

#include "app/Helpers/RangeItem.h"
#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QList>
#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Widgets {

using HourlyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>;
using OptionalBarometerUnits = std::optional<Models::Implementation::BarometerUnits>;
using OptionalDouble = std::optional<double>;
using RangeItemList = QList<Models::RangeItem>;

// The pressure tile: the current hour's sea-level pressure (hPa) in hPa and in the chosen unit,
// its band (Low, Mid, High) with the band's description, and the hours before and after it.
// Every change of an input recomputes the tile. Until the inputs allow a run every value and
// text is null. Runs on the UI thread.
class PressureWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // Inputs. A list holding the same points as the stored one is no change.
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, HourlyForecastPoints)
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, YesterdaysForecastPoints)
    TAVELO_PROPERTY_CUSTOM_AS(OptionalBarometerUnits, QVariant, BarometerUnits)

    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, CurrentValue)           // hPa
    TAVELO_PROPERTY(QString, CurrentValueText)              // hPa, two decimals, no unit
    TAVELO_PROPERTY(QString, CurrentPreferenceText)         // chosen unit, two decimals, with unit
    TAVELO_PROPERTY(QString, CurrentStatusText)             // band label
    TAVELO_PROPERTY(QString, CurrentStatusDescriptionText)
    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, PreviousValue)          // hPa
    TAVELO_PROPERTY(QString, PreviousHourText)
    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, NextValue)              // hPa
    TAVELO_PROPERTY(QString, NextHourText)
    TAVELO_PROPERTY_AS(RangeItemList, QVariant, Ranges)
    // The value the range indicator shows: the current pressure, or NaN while there is none, so
    // that the indicator names no band and rests at the bottom in its default colour.
    TAVELO_PROPERTY(double, IndicatorValue, std::numeric_limits<double>::quiet_NaN())

public:
    PressureWidgetViewModel();

    const HourlyForecastList &HourlyForecastPoints() const { return m_HourlyForecastPoints.Items(); }
    void SetHourlyForecastPoints(HourlyForecastList value);
    const HourlyForecastList &YesterdaysForecastPoints() const { return m_YesterdaysForecastPoints.Items(); }
    void SetYesterdaysForecastPoints(HourlyForecastList value);
    const OptionalBarometerUnits &BarometerUnits() const { return m_BarometerUnits; }
    void SetBarometerUnits(OptionalBarometerUnits value);

    // The bands, in the order they are searched; bounds in hPa, both inclusive. The gaps from
    // 979.99 to 980 and from 1040.99 to 1041 belong to no band.
    static RangeItemList DefaultRanges();
    // The description of a band label; empty for an unknown label.
    static QString GetStatusDescription(const QString &label);

private:
    void Update();
};

} // namespace Corvanel::Weather::Widgets
