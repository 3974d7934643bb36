// SPDX-License-Identifier: MIT
#include "app/Views/PrecipitationPageText.h"

#include "app/Views/PrecipitationPage.h"

namespace Corvanel::Weather::Views {

using Page = PrecipitationPage;

// Exposes PrecipitationPage to QML through an object, since that class cannot be instantiated. The
// getters forward to its statics and store nothing, so a text or number is changed there and not
// here. The chart looks are split into single values, because the layout binds them one by one.
PrecipitationPageText *PrecipitationPageText::create(QQmlEngine *, QJSEngine *)
{
    return new PrecipitationPageText; // the engine owns it
}

QString PrecipitationPageText::title() const { return Page::Title; }
QString PrecipitationPageText::hourlyTitle() const { return Page::HourlyTitle; }
QString PrecipitationPageText::dailyTitle() const { return Page::DailyTitle; }
QString PrecipitationPageText::rightNowTitle() const { return Page::RightNowTitle; }
QString PrecipitationPageText::cardIcon() const { return Page::CardIcon; }
QString PrecipitationPageText::noHourlyRain() const { return Page::NoHourlyRain; }
QString PrecipitationPageText::noDailyRain() const { return Page::NoDailyRain; }
QString PrecipitationPageText::noData() const { return Page::NoData; }
// The list is built anew on each call, and its order is the order of display.
QStringList PrecipitationPageText::tileOrder() const { return Page::TileOrder(); }
double PrecipitationPageText::valueAxisMinimum() const { return Page::ValueAxisMinimum; }
// Each look getter builds the whole look and takes one field from it.
QColor PrecipitationPageText::hourlyFill() const { return Page::Hourly().Fill; }
QColor PrecipitationPageText::dailyFill() const { return Page::Daily().Fill; }
// One stroke stands for both charts: it is read from the hourly look, so a different daily stroke
// would need a getter of its own.
QColor PrecipitationPageText::columnStroke() const { return Page::Hourly().Stroke; }
double PrecipitationPageText::hourlyMaxBarWidth() const { return Page::Hourly().MaxBarWidth; }
double PrecipitationPageText::dailyMaxBarWidth() const { return Page::Daily().MaxBarWidth; }
// Both looks take their padding from the same constant, so the hourly one serves the daily chart
// too.
double PrecipitationPageText::columnPadding() const { return Page::Hourly().ColumnPadding; }
double PrecipitationPageText::hourlyInterval() const { return Page::Hourly().Interval; }
double PrecipitationPageText::dailyInterval() const { return Page::Daily().Interval; }

QString PrecipitationPageText::tileText(const QVariant &text) const
{
    // An absent or null text comes back as "-", so a layout can pass a tile's text without
    // checking it.
    return Page::TileText(text);
}

} // namespace Corvanel::Weather::Views
