// SPDX-License-Identifier: MIT
#include "app/Widgets/Wind/WindWidgetViewModel.h"

#include "platform/Culture/Culture.h"
#include "weather/Helpers/ConversionHelper.h"

#include <array>
#include <utility>

namespace Corvanel::Weather::Widgets {

namespace {

using Helpers::ConversionHelper;
using Models::Implementation::WindSpeedUnits;

// Turns the current record and the chosen unit into the texts the wind tile shows. Update is the
// entry point: it refreshes direction, speed and gust in turn, each from its own optional value,
// so one missing reading does not blank the others. Speeds pass through ConversionHelper and then
// FormatSpeed, which uses the current culture.
QString FormatSpeed(double value)
{
    return Corvanel::Platform::Culture::Current().Format(value, u"n1");
}

} // namespace

void WindWidgetViewModel::Update()
{
    // The three helpers below dereference the record unchecked and rely on this guard.
    if (!m_CurrentForecast)
        return;
    UpdateWindDirectionLabel();
    UpdateWindSpeedText();
    UpdateWindGustText();
}

int WindWidgetViewModel::NormalizeDirection(int degrees)
{
    // The remainder keeps the sign of a negative operand in C++, hence the added 360 and the
    // second remainder: -730 gives -10, then 350, while 45 becomes 405 and then 45 again.
    return ((degrees % 360) + 360) % 360;
}

QString WindWidgetViewModel::GetDirectionText(std::optional<double> degrees)
{
    if (!degrees)
        return QStringLiteral("-");
    const double n = *degrees;
    // North is the one sector that spans 0, so it takes two tests: 5 and 355 both match, while
    // exactly 348.75 is still N-NW.
    if (n <= 11.25 || n > 348.75)
        return QStringLiteral("NORTH");
    // Upper bounds, each inclusive, of the sectors after north, clockwise.
    static const std::array<std::pair<double, const char *>, 15> sectors{{
        {33.75, "N-NE"}, {56.25, "NORTHEAST"}, {78.75, "E-NE"}, {101.25, "EAST"}, {123.75, "E-SE"},
        {146.25, "SOUTHEAST"}, {168.75, "S-SE"}, {191.25, "SOUTH"}, {213.75, "S-SW"}, {236.25, "SOUTHWEST"},
        {258.75, "W-SW"}, {281.25, "WEST"}, {303.75, "W-NW"}, {326.25, "NORTHWEST"}, {348.75, "N-NW"},
    }};
    // The first bound not below the value wins, so the table must stay in ascending order: 200
    // passes 191.25 and stops at 213.75, S-SW.
    for (const auto &[bound, name] : sectors) {
        if (n <= bound)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("NORTH"); // not reached: every value above 348.75 is north
}

QString WindWidgetViewModel::GetSpeedText(OptionalWindSpeedUnits unit)
{
    if (!unit)
        return QStringLiteral("");
    switch (*unit) {
    case WindSpeedUnits::Mph: return QStringLiteral("MPH");
    case WindSpeedUnits::FtSec: return QStringLiteral("FT/SEC");
    case WindSpeedUnits::MSec: return QStringLiteral("M/SEC");
    case WindSpeedUnits::KmHr: return QStringLiteral("KPH");
    case WindSpeedUnits::Knots: return QStringLiteral("KNOTS");
    }
    return QStringLiteral("");
}

void WindWidgetViewModel::UpdateWindDirectionLabel()
{
    const std::optional<int> direction = m_CurrentForecast->WindDirection();
    SetWindDirectionText(direction ? GetDirectionText(NormalizeDirection(*direction)) : GetDirectionText(std::nullopt));
}

void WindWidgetViewModel::UpdateWindSpeedText()
{
    const std::optional<double> speed = m_CurrentForecast->WindSpeed();
    // This tests for presence, not size: a speed of 0 is valid data and is shown as a number.
    if (speed) {
        SetValidDataIsVisible(true);
        SetInvalidDataBlockIsVisible(false);
        SetWindSpeedText(FormatSpeed(ConversionHelper::ConvertWindSpeed(*speed, m_WindSpeedUnit)));
        SetWindSpeedUnitText(GetSpeedText(m_WindSpeedUnit));
    } else {
        SetValidDataIsVisible(false);
        SetInvalidDataBlockIsVisible(true);
        SetWindSpeedText(QStringLiteral(""));
        SetWindSpeedUnitText(QStringLiteral(""));
    }
}

void WindWidgetViewModel::UpdateWindGustText()
{
    const std::optional<double> gust = m_CurrentForecast->WindGust();
    if (gust) {
        SetWindGustText(FormatSpeed(ConversionHelper::ConvertWindSpeed(*gust, m_WindSpeedUnit)) + QLatin1Char(' ')
                        + GetSpeedText(m_WindSpeedUnit));
    } else {
        // The two visibility flags follow the speed alone, so a missing gust is told by its own
        // text.
        SetWindGustText(QStringLiteral("No data"));
    }
}

} // namespace Corvanel::Weather::Widgets
