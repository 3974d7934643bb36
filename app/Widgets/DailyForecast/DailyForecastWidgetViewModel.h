// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace Corvanel::Weather::Widgets {

using DailyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::DailyForecastPoint>>;

// The daily strip: the days its row shows and the row's scroll position, which puts
// today's column at the left edge. The user's own scrolling is written back into
// ScrollOffsetValue. The unit inputs stay on the tile's item. Runs on the UI thread.
class DailyForecastWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // A list holding the same points as the stored one is no change.
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint, DailyForecast)
    // (x, y) in the row's scaled pixels; y stays 0.
    TAVELO_PROPERTY_AS(QPointF, QVariant, ScrollOffsetValue)

public:
    DailyForecastWidgetViewModel() = default;

    const DailyForecastList &DailyForecast() const { return m_DailyForecast.Items(); }
    void SetDailyForecast(DailyForecastList value);

    // Scrolls to the first day flagged current: totalWidth is the width of all columns as
    // scaled, viewportWidth the visible part. Without days, or without today among them, the
    // position stays.
    void ScrollToCurrent(double totalWidth, double viewportWidth);
};

} // namespace Corvanel::Weather::Widgets
