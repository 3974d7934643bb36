// SPDX-License-Identifier: MIT
#include "app/Widgets/UV/UvWidgetViewModel.h"

#include "app/Controls/RangeIndicatorLevels.h"
#include "app/Widgets/CurrentHour.h"
#include "platform/Culture/Culture.h"

#include <QHash>

namespace Corvanel::Weather::Widgets {

namespace {

using Models::Implementation::WeatherForecast::HourlyForecastPoint;

// Works out the UV tile: the current hour's index, the band it falls in with that band's advice,
// and the indexes of the hours on either side. A changed list leads through NotifyOfChange to
// Update, which finds the hour, looks its index up in m_Ranges and uses the band's label as the
// key to the advice. The labels therefore tie DefaultRanges and StatusDescriptions together.
// Update writes the current value before it looks for a band, so a run can end with only that part
// refreshed.
std::optional<double> UvIndexOf(const std::shared_ptr<HourlyForecastPoint> &point)
{
    return point ? point->UVIndex() : std::nullopt;
}

QString FormatIndex(std::optional<double> value)
{
    // A missing index gives an empty text, so a gap in the data can't be read as a UV index of
    // zero.
    return value ? Corvanel::Platform::Culture::Current().Format(*value, u"n1") : QStringLiteral("");
}

// The same sun-protection closing paragraph ends the advice of every band from Moderate up.
#define TAVELO_UV_PROTECTION                                                                        \
    "If outdoors, seek shade and wear sun-protective clothing, a wide-brimmed hat, and UV-blocking " \
    "sunglasses. Generously apply broad spectrum SPF 50+ sunscreen every 1.5 hours, even on cloudy "  \
    "days, and after swimming or sweating.\n\n"                                                     \
    "Bright surfaces, such as sand, water, and snow, will increase UV exposure."

const QHash<QString, QString> &StatusDescriptions()
{
    // Built once, on the first call, and shared by every view model. The keys must match the
    // labels in DefaultRanges exactly, case included, or a band shows the unknown-status text
    // instead of its advice.
    static const QHash<QString, QString> descriptions{
        {QStringLiteral("Low"),
         QStringLiteral("A UV index reading of 0 to 2 means low danger from the Sun's UV rays for the average "
                        "person.\n\n"
                        "Wear sunglasses on bright days. If you burn easily, cover up and use broad spectrum SPF "
                        "15 sunscreen.\n\n"
                        "Bright surfaces, sand, water, and snow, will increase UV exposure.")},
        {QStringLiteral("Moderate"),
         QStringLiteral("A UV index reading of 3 to 5 means moderate risk of harm from unprotected sun exposure.\n\n"
                        "Stay in shade near midday, when the sun is strongest. If outdoors, wear sun-protective "
                        "clothing, a wide-brimmed hat, and UV-blocking sunglasses. Generously apply broad spectrum "
                        "SPF 50+ sunscreen every 1.5 hours, even on cloudy days, and after swimming or sweating.\n\n"
                        "Bright surfaces, such as sand, water, and snow, will increase UV exposure.")},
        {QStringLiteral("High"),
         QStringLiteral("A UV index reading of 6 to 7 means high risk of harm from unprotected sun exposure. "
                        "Protection against skin and eye damage is needed.\n\n"
                        "Reduce time in the sun between 10 a.m. and 4 p.m. " TAVELO_UV_PROTECTION)},
        {QStringLiteral("Very High"),
         QStringLiteral("A UV index reading of 8 to 10 means very high risk of harm from unprotected sun exposure. "
                        "Take extra precautions because unprotected skin and eyes will be damaged and can burn "
                        "quickly.\n\n"
                        "Minimize sun exposure between 10 a.m. and 4 p.m. " TAVELO_UV_PROTECTION)},
        {QStringLiteral("Extreme"),
         QStringLiteral("A UV index reading of 11 or more means extreme risk of harm from unprotected sun "
                        "exposure. Take all precautions because unprotected skin and eyes can burn in minutes.\n\n"
                        "Try to avoid sun exposure between 10 a.m. and 4 p.m. " TAVELO_UV_PROTECTION)},
    };
    return descriptions;
}

#undef TAVELO_UV_PROTECTION

} // namespace

UvWidgetViewModel::UvWidgetViewModel()
{
    // Assigned straight to the member, without a change signal, as nothing can be connected during
    // construction. Update does nothing while the ranges are empty, so they have to be in place
    // before the first list arrives.
    m_Ranges = DefaultRanges();
}

RangeItemList UvWidgetViewModel::DefaultRanges()
{
    // With these bounds 5.99 is still Moderate and 6.0 is High, while 5.995 lies in neither.
    return {
        {QStringLiteral("Low"), {0, 2.99}, QStringLiteral("ThemeUvLowBrush")},
        {QStringLiteral("Moderate"), {3.0, 5.99}, QStringLiteral("ThemeUvModerateBrush")},
        {QStringLiteral("High"), {6.0, 7.99}, QStringLiteral("ThemeUvHighBrush")},
        {QStringLiteral("Very High"), {8.0, 10.99}, QStringLiteral("ThemeUvVeryHighBrush")},
        {QStringLiteral("Extreme"), {11.0, 20.0}, QStringLiteral("ThemeUvExtremeBrush")},
    };
}

QString UvWidgetViewModel::GetStatusDescription(const QString &label)
{
    // value with a default only reads the table, so an unknown label adds no entry to the shared
    // hash.
    return StatusDescriptions().value(label, QStringLiteral("Unknown UV index status."));
}

void UvWidgetViewModel::SetHourlyForecastPoints(HourlyForecastList value)
{
    if (value == m_HourlyForecastPoints.Items()) // the same point objects in the same order
        return;
    NotifyOfChange(HourlyForecastPointsProperty, std::move(value), m_HourlyForecastPoints, [this] { Update(); });
}

void UvWidgetViewModel::SetYesterdaysForecastPoints(HourlyForecastList value)
{
    // Points are compared by identity. A new list of yesterday's hours reruns Update because it
    // can supply the hour before today's first.
    if (value == m_YesterdaysForecastPoints.Items())
        return;
    NotifyOfChange(YesterdaysForecastPointsProperty, std::move(value), m_YesterdaysForecastPoints, [this] { Update(); });
}

void UvWidgetViewModel::Update()
{
    // Yesterday's hours are not required: without them the first hour has no previous one.
    const HourlyForecastList &hours = m_HourlyForecastPoints.Items();
    if (hours.empty() || m_Ranges.isEmpty())
        return;
    // Both lists go in because the hour before midnight's lies in yesterday's. If no current hour
    // is found, all outputs stay as they were.
    const std::optional<CurrentHour> hour = CurrentHour::Find(hours, m_YesterdaysForecastPoints.Items());
    if (!hour)
        return;

    // UvIndexOf turns both a null point and a point without an index into none, so the three hours
    // need no null checks here.
    const std::optional<double> value = UvIndexOf(hour->Current);
    SetCurrentValue(value);
    SetCurrentValueText(FormatIndex(value));

    // The value is tested before it is dereferenced, so a missing index ends up as no band. So
    // does one in a gap: 7.995 lies between High's 7.99 and Very High's 8.0, and the run then
    // updates only the value and its text.
    const Models::RangeItem *band = value ? Controls::RangeIndicatorLevels::FindBand(m_Ranges, *value) : nullptr;
    if (band == nullptr)
        return; // the band and the neighbouring hours keep what the last complete run set
    SetCurrentStatusText(band->Label());
    SetCurrentStatusDescriptionText(GetStatusDescription(band->Label()));

    // From here a missing neighbour is written as none with an empty text, replacing what an
    // earlier run showed.
    const std::optional<double> previous = UvIndexOf(hour->Previous);
    SetPreviousValue(previous);
    SetPreviousHourText(FormatIndex(previous));

    const std::optional<double> next = UvIndexOf(hour->Next);
    SetNextValue(next);
    SetNextHourText(FormatIndex(next));
}

} // namespace Corvanel::Weather::Widgets
