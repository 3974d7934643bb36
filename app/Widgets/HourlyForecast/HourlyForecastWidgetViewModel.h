// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace Corvanel::Weather::Widgets {

using HourlyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>;

// The hourly strip: the hours its row shows and the row's scroll position, which puts the
// current hour's column at the left edge. The user's own scrolling is written back into
// ScrollOffsetValue. The unit inputs stay on the tile's item. Runs on the UI thread.
class HourlyForecastWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // A list holding the same points as the stored one is no change.
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, HourlyForecast)
    // (x, y) in the row's scaled pixels; y stays 0.
    TAVELO_PROPERTY_AS(QPointF, QVariant, ScrollOffsetValue)

public:
    HourlyForecastWidgetViewModel() = default;

    const HourlyForecastList &HourlyForecast() const { return m_HourlyForecast.Items(); }
    void SetHourlyForecast(HourlyForecastList value);

    // Scrolls to the first hour flagged current: totalWidth is the width of all columns as
    // scaled, viewportWidth the visible part. Without hours, or without a current one, the
    // position stays.
    void ScrollToCurrent(double totalWidth, double viewportWidth);
};

} // namespace Corvanel::Weather::Widgets
