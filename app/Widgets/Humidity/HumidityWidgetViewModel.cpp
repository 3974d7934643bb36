// SPDX-License-Identifier: MIT
#include "app/Widgets/Humidity/HumidityWidgetViewModel.h"

#include "app/Widgets/YesterdayAtThisHour.h"
#include "platform/Culture/Culture.h"

#include <QLocale>

#include <cmath>

namespace Corvanel::Weather::Widgets {

namespace {

using Corvanel::Platform::Culture;
using Models::Implementation::SoilMoistureUnits;

// Builds the gauge's series and yesterday's comparison from the stored inputs. The caller sets
// those first and then runs the update concerned, or Update for both. Each update returns early
// when an input it needs is missing, and earlier results then stay in place.
constexpr double PercentScaleMax = 100.0;
constexpr double IndexScaleMax = 1.0;

} // namespace

QString HumidityWidgetViewModel::GaugeLabel(double value, bool percentScale)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = locale.toString(value, 'g', QLocale::FloatingPointShortest);
    return percentScale ? number + QStringLiteral("%") : number;
}

QString HumidityWidgetViewModel::FormatYesterday(const std::optional<double> &humidity)
{
    QString number;
    if (humidity) {
        // Rounding comes before the test for a whole number, so 64.96 becomes 65 and prints
        // without a decimal, while 62.46 prints as 62.5.
        const double rounded = Culture::RoundHalfAwayFromZero(*humidity, 1);
        const bool whole = rounded == std::trunc(rounded);
        number = Culture::Current().FormatFixed(rounded, whole ? 0 : 1);
    }
    return QStringLiteral("Yesterday at this time: ") + number + QStringLiteral("%");
}

void HumidityWidgetViewModel::UpdateChart()
{
    if (!m_CurrentForecast)
        return;
    const bool index = m_SoilMoistureUnit == SoilMoistureUnits::Index;
    SetMaxValue(index ? IndexScaleMax : PercentScaleMax);
    const double humidity = m_CurrentForecast->RelativeHumidity().value_or(0.0);
    // On the index scale 65 percent becomes 0.65 against a maximum of 1; a missing humidity is
    // drawn as 0.
    const double value = index ? humidity / 100.0 : humidity;

    HumidityGaugeSeries series;
    series.Value = value;
    series.Label = GaugeLabel(value, !index);
    series.FillColor = QColor::fromRgba(m_GaugeFillColor);
    series.LabelColor = QColor::fromRgba(m_GaugeLabelColor);
    series.BackgroundColor = QColor::fromRgba(m_GaugeBackgroundColor);
    SetSeries(series);
}

void HumidityWidgetViewModel::UpdateYesterday()
{
    if (m_YesterdaysForecast.Items().empty())
        return;
    if (!m_CurrentForecast || !m_CurrentForecast->DateObject())
        return;
    // Set before the search, so the arrow's first value follows the current conditions even if no
    // hour matches.
    SetCurrentHumidityComparison(m_CurrentForecast->RelativeHumidity().value_or(0.0));
    const HourlyForecastPointPtr match = YesterdayAtThisHour::Find(m_YesterdaysForecast.Items(), *m_CurrentForecast->DateObject());
    SetYesterdayAtCurrentPoint(match);
    if (!match)
        return;
    // A missing humidity counts as 0 for the arrow, but the text gets the optional itself and
    // leaves the number out.
    SetYesterdayHumidityComparison(match->RelativeHumidity().value_or(0.0));
    SetYesterdayText(FormatYesterday(match->RelativeHumidity()));
}

void HumidityWidgetViewModel::Update()
{
    UpdateChart();
    UpdateYesterday();
}

} // namespace Corvanel::Weather::Widgets
