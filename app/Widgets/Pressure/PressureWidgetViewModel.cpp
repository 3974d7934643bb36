// SPDX-License-Identifier: MIT
#include "app/Widgets/Pressure/PressureWidgetViewModel.h"

#include "app/Controls/RangeIndicatorLevels.h"
#include "app/Widgets/CurrentHour.h"
#include "weather/Helpers/ConversionHelper.h"

#include <QHash>

#include <limits>

namespace Corvanel::Weather::Widgets {

namespace {

using Helpers::ConversionHelper;
using Models::Implementation::WeatherForecast::HourlyForecastPoint;
using Unit = Models::Implementation::BarometerUnits;

// Turns two lists of hours and a barometer unit into the texts, band and neighbouring hours of the
// pressure tile. The input setters lead to Update, which picks the current hour, formats its
// pressure and looks up the band and its description. Update leaves early when something it needs
// is missing, and the properties it has not reached keep their former values. The band labels tie
// DefaultRanges to the description table, so both must use the same spelling.
bool SamePoints(const HourlyForecastList &a, const HourlyForecastList &b)
{
    return a == b; // element-wise: the same point objects in the same order
}

// A missing hour and an hour without a pressure come out alike, so Update needs no pointer check
// for the neighbours.
std::optional<double> PressureOf(const std::shared_ptr<HourlyForecastPoint> &point)
{
    return point ? point->PressureMsl() : std::nullopt;
}

const QHash<QString, QString> &StatusDescriptions()
{
    // Built once, on the first call. The keys must equal the labels in DefaultRanges exactly,
    // since the lookup is case-sensitive.
    static const QHash<QString, QString> descriptions{
        {QStringLiteral("Low"),
         QStringLiteral("Air converges at the surface and rises into the atmosphere. As it rises, it cools, "
                        "causing moisture to condense into clouds and precipitation.\n\n"
                        "Rapid pressure drops can trigger severe migraines, headaches, and joint swelling "
                        "for those sensitive to barometric changes.")},
        {QStringLiteral("Mid"),
         QStringLiteral("Represents the normal or transitionary state of the atmosphere at sea level. It "
                        "generally indicates stable or steady, day-to-day weather.\n\n"
                        "Mid-pressure itself poses little direct structural risk, but it serves as a "
                        "\"battleground\" where air masses clash. A rapid drop from mid to low pressure "
                        "signals a fast-approaching storm.\n\n"
                        "Generally safe, though rapid swings between low, mid, and high pressure can "
                        "trigger vertigo, inner ear imbalance, or general fatigue in weather-sensitive "
                        "individuals")},
        {QStringLiteral("High"),
         QStringLiteral("Dense air sinks toward the ground (subsidence), which compresses, warms, and "
                        "suppresses cloud formation.\n\n"
                        "In summer, it can cause severe heatwaves and dry spells. In winter, cold, dry "
                        "high-pressure systems can bring extreme freeze events.\n\n"
                        "While high pressure is historically associated with less physical pain, stagnant "
                        "air trapped beneath strong high-pressure systems can trap pollutants. This can "
                        "exacerbate asthma and upper respiratory tract symptoms.")},
    };
    return descriptions;
}

} // namespace

PressureWidgetViewModel::PressureWidgetViewModel()
{
    // Written straight to the member, so Update does not run here. Update returns at once while
    // this list is empty, so the bands must be in place before the inputs arrive.
    m_Ranges = DefaultRanges();
}

RangeItemList PressureWidgetViewModel::DefaultRanges()
{
    // A reading of 1013.2 falls in Mid, while 979.995 and 860 match no band.
    return {
        {QStringLiteral("Low"), {865, 979.99}, QStringLiteral("ThemePressureLowBrush")},
        {QStringLiteral("Mid"), {980, 1040.99}, QStringLiteral("ThemePressureMidBrush")},
        {QStringLiteral("High"), {1041, 1090}, QStringLiteral("ThemePressureHighBrush")},
    };
}

QString PressureWidgetViewModel::GetStatusDescription(const QString &label)
{
    return StatusDescriptions().value(label);
}

void PressureWidgetViewModel::SetHourlyForecastPoints(HourlyForecastList value)
{
    // Points are compared by address: a reloaded list of new objects counts as a change even with
    // equal readings, and a point edited in place does not.
    if (SamePoints(value, m_HourlyForecastPoints.Items()))
        return;
    NotifyOfChange(HourlyForecastPointsProperty, std::move(value), m_HourlyForecastPoints, [this] { Update(); });
}

void PressureWidgetViewModel::SetYesterdaysForecastPoints(HourlyForecastList value)
{
    if (SamePoints(value, m_YesterdaysForecastPoints.Items()))
        return;
    // Yesterday's hours may arrive after today's; running Update again can then supply the
    // previous hour that was missing.
    NotifyOfChange(YesterdaysForecastPointsProperty, std::move(value), m_YesterdaysForecastPoints, [this] { Update(); });
}

void PressureWidgetViewModel::SetBarometerUnits(OptionalBarometerUnits value)
{
    // Of the results, just CurrentPreferenceText depends on the unit, yet the whole tile is
    // recomputed. Clearing the unit makes Update return early, so the old texts stay.
    NotifyOfChange(BarometerUnitsProperty, value, m_BarometerUnits, [this] { Update(); });
}

void PressureWidgetViewModel::Update()
{
    // Yesterday's hours are not required: without them the first hour has no previous one.
    const HourlyForecastList &hours = m_HourlyForecastPoints.Items();
    // Emptying the hourly list does not clear the tile; it goes on showing the last run.
    if (hours.empty() || !m_BarometerUnits || m_Ranges.isEmpty())
        return;
    const std::optional<CurrentHour> hour = CurrentHour::Find(hours, m_YesterdaysForecastPoints.Items());
    if (!hour)
        return;

    // The hour can be found and still carry no pressure. CurrentValue then becomes null, and the
    // band lookup below is skipped.
    const std::optional<double> value = PressureOf(hour->Current);
    SetCurrentValue(value);
    SetIndicatorValue(value.value_or(std::numeric_limits<double>::quiet_NaN()));
    SetCurrentValueText(ConversionHelper::FormatPressure(value, Unit::HPa));
    SetCurrentPreferenceText(ConversionHelper::FormatPressure(value, *m_BarometerUnits, true));

    // With 1013.2 followed by 979.995, the current value moves to 979.995 but the status text
    // still reads Mid, because no band was found.
    const Models::RangeItem *band =
        value ? Controls::RangeIndicatorLevels::FindBand(m_Ranges, *value) : nullptr;
    if (band == nullptr)
        return; // the band and the neighbouring hours keep what the last complete run set
    SetCurrentStatusText(band->Label());
    SetCurrentStatusDescriptionText(GetStatusDescription(band->Label()));

    // Value and text are set even when there is no previous reading, so an older neighbour does
    // not linger. Both neighbour texts stay in hPa whatever unit is chosen.
    const std::optional<double> previous = PressureOf(hour->Previous);
    SetPreviousValue(previous);
    SetPreviousHourText(ConversionHelper::FormatPressure(previous, Unit::HPa));

    const std::optional<double> next = PressureOf(hour->Next);
    SetNextValue(next);
    SetNextHourText(ConversionHelper::FormatPressure(next, Unit::HPa));
}

} // namespace Corvanel::Weather::Widgets
