// SPDX-License-Identifier: MIT
#include "app/Views/PrecipitationPage.h"

#include "app/ViewModels/Charts/ChartTicks.h"
#include "app/ViewModels/PrecipitationGraph.h"

namespace Corvanel::Weather::Views {

using ViewModels::PrecipitationGraph;
using ViewModels::Charts::ChartTicks;

// Defines the precipitation page's texts, the looks of its two charts and the rule for missing
// tile texts. The strings are set up during static initialisation, whose order across source files
// is not fixed, so another file's static initialiser must not read them.
const QString PrecipitationPage::Title = QStringLiteral("Precipitation Forecast");
const QString PrecipitationPage::HourlyTitle = QStringLiteral("HOURLY FORECAST");
const QString PrecipitationPage::DailyTitle = QStringLiteral("DAILY FORECAST");
const QString PrecipitationPage::RightNowTitle = QStringLiteral("RIGHT NOW");
const QString PrecipitationPage::CardIcon = QStringLiteral("/Resources/Panel_icons/rain.svg");
const QString PrecipitationPage::NoHourlyRain = QStringLiteral("Doesn't look like it will rain or snow today.");
const QString PrecipitationPage::NoDailyRain =
    QStringLiteral("Strangely, it doesn't look like it will rain or snow within this time frame.");
const QString PrecipitationPage::NoData = QStringLiteral("There is no Precipitation Data available at this time.");
const QString PrecipitationPage::Fallback = QStringLiteral("-");

PrecipitationPage::ChartLook PrecipitationPage::Hourly()
{
    // A day's ticks divided by 24 make the step one hour. The cast comes after the division, so an
    // integer tick count must be a multiple of 24 for the step to be exact.
    return {QColor(0x64, 0xA2, 0xFF), Qt::black, PrecipitationGraph::HourlyBarWidth,
            PrecipitationGraph::BarGraphSpacing, static_cast<double>(ChartTicks::PerDay / 24)};
}

PrecipitationPage::ChartLook PrecipitationPage::Daily()
{
    // Differs from the hourly look only in the fill, the bar width and the step of a whole day.
    return {QColor(0x87, 0x29, 0xFF), Qt::black, PrecipitationGraph::DailyBarWidth,
            PrecipitationGraph::BarGraphSpacing, static_cast<double>(ChartTicks::PerDay)};
}

QStringList PrecipitationPage::TileOrder()
{
    // These are member names as text, so the compiler does not notice when a renamed tile no
    // longer matches.
    return {QStringLiteral("TotalPrecipTile"), QStringLiteral("RainTile"), QStringLiteral("ShowerTile"),
            QStringLiteral("SnowFallTile"), QStringLiteral("SnowDepthTile")};
}

QString PrecipitationPage::TileText(const QVariant &text)
{
    if (!text.isValid() || text.isNull() || !text.canConvert<QString>())
        return Fallback;
    // In Qt 6 a variant holding a null QString is not null itself, so the check above lets it
    // through. A string that is empty but not null is returned as it is.
    if (text.typeId() == QMetaType::QString && text.toString().isNull())
        return Fallback;
    return text.toString();
}

} // namespace Corvanel::Weather::Views
