// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Charts/DateTimePoint.h"
#include "app/ViewModels/Charts/RectangularSection.h"
#include "weather/Models/Implementation/Units.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace Corvanel::Weather::ViewModels {

// The numbers and texts of the precipitation page's two column charts, as plain functions: the
// chart item draws what these give.
class PrecipitationGraph
{
public:
    using DistanceUnits = Models::Implementation::DistanceUnits;
    using TimeFormatUnits = Models::Implementation::TimeFormatUnits;
    using DateTimePoint = Charts::DateTimePoint;
    using RectangularSection = Charts::RectangularSection;
    using ChartPoint = Charts::ChartPoint;

    PrecipitationGraph() = delete;

    static constexpr double HourlyBarWidth = 32;
    static constexpr double DailyBarWidth = 68.2;
    static constexpr double BarGraphSpacing = 2;
    static constexpr int GraphPrecision = 2; // decimals of the axis maximum
    static constexpr int VerticalSeparatorCount = 6;
    static constexpr int HourlyPointCount = 30;
    static constexpr int YesterdayHourlyPointCount = 6;
    static constexpr int DailyPointCount = 10;
    static constexpr quint32 CurrentPositionFill = 0x40FFBF29; // translucent amber, ARGB

    struct GraphProperties
    {
        double Width = 0;
        int SeparatorCount = 0;
        double MaxLimit = 0;
        double Step = 0;
    };

    // width (w + spacing) * n - spacing, n - 1 separators, the maximum rounded up to 1/precision,
    // a step of a sixth of it rounded to two decimals (halves away from zero).
    static GraphProperties SetGraphProperties(int count, double barWidth, double precision,
                                              double maximum);

    // One band around centre (empty without a point), from just below 0 to the maximum.
    static QList<RectangularSection> BuildCurrentPositionBox(const DateTimePoint *point,
                                                             const QDateTime &centre,
                                                             double maximum,
                                                             std::chrono::minutes halfWidth);

    // What one rebuild of a chart gives. Without Limits the chart keeps its limits and band.
    struct ChartData
    {
        bool Show = true;
        QList<DateTimePoint> Values;
        std::optional<GraphProperties> Limits;
        QList<RectangularSection> Sections;
    };

    // forecast and past are already converted to the display unit. The all-zero test looks
    // only at the forecast's points; past points go in front otherwise.
    static ChartData BuildChart(const QList<DateTimePoint> &forecast,
                                const QList<DateTimePoint> &past, double barWidth,
                                const std::function<bool(const DateTimePoint &)> &isCurrent,
                                const QDateTime &centre, std::chrono::minutes halfWidth);

    static QString FormatHourlyLabelerX(double ticks, TimeFormatUnits timeFormat);
    static QString FormatHourlyToolTipLabelX(const ChartPoint &point, TimeFormatUnits timeFormat,
                                             const QDateTime &localNow);
    static QString FormatDailyLabelerX(double ticks);
    static QString FormatDailyToolTipLabelX(const ChartPoint &point, QDate localToday);
    static QString FormatRainValueLabelerY(double value, DistanceUnits distanceUnits);
    static QString FormatTimeStamp(const QDateTime &dateTime, TimeFormatUnits timeFormat,
                                   bool withDate);
};

} // namespace Corvanel::Weather::ViewModels
