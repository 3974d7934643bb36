// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Corvanel::Weather::Views {

// The precipitation page's fixed texts, the look of its two charts and its rules.
class PrecipitationPage
{
public:
    PrecipitationPage() = delete;

    static const QString Title;
    static const QString HourlyTitle;
    static const QString DailyTitle;
    static const QString RightNowTitle;
    static const QString CardIcon;
    static const QString NoHourlyRain;
    static const QString NoDailyRain;
    static const QString NoData;
    static const QString Fallback;

    // The value axis starts just below 0, so a dry hour is an empty slot on the baseline (the
    // view model's highlight starts there too).
    static constexpr double ValueAxisMinimum = -0.000001;

    // The column width limit and gap are the numbers the view model's chart widths are made of,
    // so a chart exactly holds its columns.
    struct ChartLook
    {
        QColor Fill;
        QColor Stroke;
        double MaxBarWidth = 0;
        double ColumnPadding = 0;
        double Interval = 0; // the time axis step, in chart ticks
    };
    static ChartLook Hourly();
    static ChartLook Daily();

    // The view model's tile members in the order the RIGHT NOW card shows them (a dashed line
    // follows the first).
    static QStringList TileOrder();

    // A tile text as shown: a missing tile or text gives the fallback.
    static QString TileText(const QVariant &text);
};

} // namespace Corvanel::Weather::Views
