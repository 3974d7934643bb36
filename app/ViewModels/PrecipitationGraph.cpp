// SPDX-License-Identifier: MIT
#include "app/ViewModels/PrecipitationGraph.h"

#include "app/Converters/DateTimePattern.h"
#include "platform/Culture/Culture.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvanel::Weather::ViewModels {

using Converters::DateTimePattern;
using Charts::ChartTicks;

namespace {

// Turns dated precipitation values into what a column chart draws, and formats the texts on its
// axes and tooltips. BuildChart leads the data side: it decides whether the chart shows at all,
// joins past and forecast points, then has SetGraphProperties size the axis and
// BuildCurrentPositionBox mark the present. The axis labellers start from raw tick positions and
// must first turn them into dates, while the tooltip texts read the date from the point itself.
// Nothing is kept between calls.
std::optional<QDateTime> DateTimeOfTicks(double ticks)
{
    // The axis asks for any position it draws; only positions that are dates have a label.
    if (!std::isfinite(ticks) || ticks < 0 || ticks > 3.0e18)
        return std::nullopt;
    // The range test must come first: casting a NaN or a value beyond qint64 is undefined
    // behaviour, and 3.0e18 still fits the type.
    return ChartTicks::ToDateTime(static_cast<qint64>(ticks));
}

} // namespace

PrecipitationGraph::GraphProperties PrecipitationGraph::SetGraphProperties(int count,
                                                                           double barWidth,
                                                                           double precision,
                                                                           double maximum)
{
    GraphProperties result;
    // The last bar has no gap after it: 36 bars of 32 with gaps of 2 give 34 * 36 - 2 = 1222.
    result.Width = (barWidth + BarGraphSpacing) * count - BarGraphSpacing;
    result.SeparatorCount = count - 1;
    // precision is a factor, not a count of decimals: with 100, a maximum of 1.234 becomes 124 /
    // 100 = 1.24, and the step 1.24 / 6 rounds to 0.21.
    result.MaxLimit = std::ceil(maximum * precision) / precision;
    result.Step =
        Platform::Culture::RoundHalfAwayFromZero(result.MaxLimit / VerticalSeparatorCount, 2);
    return result;
}

QList<PrecipitationGraph::RectangularSection>
PrecipitationGraph::BuildCurrentPositionBox(const DateTimePoint *point, const QDateTime &centre,
                                            double maximum, std::chrono::minutes halfWidth)
{
    // The point only tells whether the present is on the chart; the band's place comes from
    // centre.
    if (point == nullptr)
        return {};
    const qint64 half = static_cast<qint64>(halfWidth.count()) * 60'000 * ChartTicks::PerMillisecond;
    const qint64 middle = ChartTicks::FromDateTime(centre);
    RectangularSection section;
    section.Xi = static_cast<double>(middle - half);
    section.Xj = static_cast<double>(middle + half);
    section.Yi = -0.000001;
    section.Yj = maximum;
    section.Fill = CurrentPositionFill;
    return {section};
}

PrecipitationGraph::ChartData PrecipitationGraph::BuildChart(
    const QList<DateTimePoint> &forecast, const QList<DateTimePoint> &past, double barWidth,
    const std::function<bool(const DateTimePoint &)> &isCurrent, const QDateTime &centre,
    std::chrono::minutes halfWidth)
{
    ChartData data;
    data.Values = forecast;
    // A missing value counts as zero, and an empty forecast passes this test too, so neither shows
    // a chart and the sizing below always has at least one point.
    data.Show = !std::all_of(forecast.begin(), forecast.end(),
                             [](const DateTimePoint &p) { return p.Value.value_or(0) == 0; });
    if (!data.Show)
        return data;
    // Past points can raise the maximum and widen the chart, though they cannot make it show.
    if (!past.isEmpty())
        data.Values = past + forecast;

    double maximum = 0;
    for (const DateTimePoint &point : data.Values)
        maximum = std::max(maximum, point.Value.value_or(0));
    const GraphProperties limits =
        SetGraphProperties(static_cast<int>(data.Values.size()), barWidth,
                           std::pow(10.0, GraphPrecision), maximum);
    data.Limits = limits;

    // The first match wins; with no match the band list stays empty while the limits are still
    // set.
    const auto current = std::find_if(data.Values.begin(), data.Values.end(), isCurrent);
    data.Sections = BuildCurrentPositionBox(current != data.Values.end() ? &*current : nullptr,
                                            centre, limits.MaxLimit, halfWidth);
    return data;
}

QString PrecipitationGraph::FormatTimeStamp(const QDateTime &dateTime, TimeFormatUnits timeFormat,
                                            bool withDate)
{
    const bool twelve = timeFormat == TimeFormatUnits::TwelveHr;
    const QStringView pattern = twelve ? (withDate ? u"M/dd - h tt" : u"h tt")
                                       : (withDate ? u"M/dd - H:mm" : u"H:mm");
    // The invariant culture keeps hour texts the same in every locale, unlike the day labels,
    // which follow QLocale().
    return DateTimePattern::Format(dateTime, pattern, DateTimePattern::Invariant());
}

QString PrecipitationGraph::FormatHourlyLabelerX(double ticks, TimeFormatUnits timeFormat)
{
    if (ticks == -1)
        return QStringLiteral("");
    const auto dateTime = DateTimeOfTicks(ticks);
    if (!dateTime)
        return QStringLiteral("");
    const int hour = dateTime->time().hour();
    // Midnight must be tested before the rule of three, which 0 also meets: hour 0 shows the date,
    // 3 to 21 in steps of three show the time, and 4 shows nothing.
    if (hour == 0)
        return DateTimePattern::Format(*dateTime, u"(M/dd)", QLocale());
    if (hour % 3 == 0)
        return FormatTimeStamp(*dateTime, timeFormat, false);
    return QStringLiteral("");
}

QString PrecipitationGraph::FormatHourlyToolTipLabelX(const ChartPoint &point,
                                                      TimeFormatUnits timeFormat,
                                                      const QDateTime &localNow)
{
    const QDateTime &at = point.Model.DateTime;
    // Minutes are ignored, so at 14:37 the 14:00 point is marked; the date test keeps the same
    // hour of another day unmarked.
    const bool now = at.date() == localNow.date() && at.time().hour() == localNow.time().hour();
    return (now ? QStringLiteral("Now: ") : QStringLiteral("")) +
           FormatTimeStamp(at, timeFormat, true);
}

QString PrecipitationGraph::FormatDailyLabelerX(double ticks)
{
    if (ticks == -1)
        return QStringLiteral("");
    const auto dateTime = DateTimeOfTicks(ticks);
    if (!dateTime)
        return QStringLiteral("");
    return DateTimePattern::Format(*dateTime, u"M/dd", QLocale());
}

QString PrecipitationGraph::FormatDailyToolTipLabelX(const ChartPoint &point, QDate localToday)
{
    const QDate day = point.Model.DateTime.date();
    return (day == localToday ? QStringLiteral("Today: ") : QStringLiteral("")) +
           DateTimePattern::Format(day, u"M/dd", QLocale());
}

QString PrecipitationGraph::FormatRainValueLabelerY(double value, DistanceUnits distanceUnits)
{
    const Platform::Culture culture = Platform::Culture::Current();
    if (distanceUnits == DistanceUnits::Metric)
        return culture.FormatNumber(value, 1);
    // "0.00#": two to three decimals, no grouping.
    QString text = culture.FormatFixed(Platform::Culture::RoundHalfAwayFromZero(value, 3), 3);
    // At most one zero goes: 0.250 becomes 0.25, 0.500 becomes 0.50, and 0.125 stays.
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

} // namespace Corvanel::Weather::ViewModels
