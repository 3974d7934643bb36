// SPDX-License-Identifier: MIT
#include "app/Widgets/Temperature/TemperatureWidgetViewModel.h"

#include "app/Widgets/CurrentHour.h"
#include "app/Widgets/YesterdayAtThisHour.h"
#include "weather/Helpers/ConversionHelper.h"

#include <QStringList>

#include <algorithm>

namespace Corvanel::Weather::Widgets {

namespace {

using Helpers::ConversionHelper;

} // namespace

// Turns the forecast inputs into the texts and comparison numbers the temperature tile shows. Each
// input setter hands NotifyOfChange a callback to Update, which reads all the inputs again, so
// they may arrive in any order. Until there is an hourly list and a dated current forecast, Update
// leaves the outputs alone.
void TemperatureWidgetViewModel::SetCurrentForecast(DetailedForecastPointPtr value)
{
    NotifyOfChange(CurrentForecastProperty, std::move(value), m_CurrentForecast, [this] { Update(); });
}

void TemperatureWidgetViewModel::SetHourlyForecast(HourlyForecastList value)
{
    if (value == m_HourlyForecast.Items()) // the same point objects in the same order
        return;
    NotifyOfChange(HourlyForecastProperty, std::move(value), m_HourlyForecast, [this] { Update(); });
}

void TemperatureWidgetViewModel::SetYesterdaysForecast(HourlyForecastList value)
{
    // Compares shared pointers, not contents: newly created points with equal values count as a
    // change and rerun Update.
    if (value == m_YesterdaysForecast.Items())
        return;
    NotifyOfChange(YesterdaysForecastProperty, std::move(value), m_YesterdaysForecast, [this] { Update(); });
}

void TemperatureWidgetViewModel::SetTemperatureUnit(OptionalTemperatureUnits value)
{
    NotifyOfChange(TemperatureUnitProperty, value, m_TemperatureUnit, [this] { Update(); });
}

QString TemperatureWidgetViewModel::FormatWeatherCodeValue(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // resize would also lengthen a short list: without this check "Sunny" would gain two empty
    // words and be joined with two trailing spaces.
    if (words.size() > 3)
        words.resize(3);
    return words.join(QLatin1Char(' '));
}

QString TemperatureWidgetViewModel::YesterdayKey(const QDateTime &now)
{
    return YesterdayAtThisHour::Key(now);
}

void TemperatureWidgetViewModel::Update()
{
    // A run that stops here or at the check below clears nothing; the tile keeps its earlier
    // texts.
    if (m_HourlyForecast.Items().empty() || !m_CurrentForecast || !m_CurrentForecast->DateObject())
        return;
    // The hour is the forecast's own time, not the system clock.
    const QDateTime now = *m_CurrentForecast->DateObject();
    const OptionalTemperatureUnits unit = m_TemperatureUnit;

    // Today's hours are those on the same day of the month; the list spans today and tomorrow.
    std::vector<std::optional<double>> today;
    for (const HourlyForecastPointPtr &point : m_HourlyForecast.Items()) {
        if (point && point->DateObject() && point->DateObject()->date().day() == now.date().day())
            today.push_back(point->Temperature());
    }
    // Missing temperatures are kept in today, so its front is really the day's first listed hour.
    // If that hour has no temperature the run ends; later gaps are only skipped in the loop below.
    if (today.empty() || !today.front())
        return;

    const std::optional<double> temperature = m_CurrentForecast->Temperature();
    SetCurrentTemperatureText(ConversionHelper::FormatTemperature(temperature, unit));
    // The number is passed on without the unit, so changing the unit alters the text but not the
    // comparison.
    SetCurrentTemperatureComparison(temperature.value_or(0.0));

    const QString &description = m_CurrentForecast->WeatherCodeValue();
    // A blank description is passed on as it is, so a null one stays null instead of going through
    // split and join.
    SetCurrentForecastValue(description.trimmed().isEmpty() ? description : FormatWeatherCodeValue(description));

    // Starting from none rather than 0 keeps days wholly below or above zero right: -4, none, -9
    // gives a high of -4 and a low of -9.
    std::optional<double> high, low;
    for (const std::optional<double> &value : today) {
        if (!value)
            continue;
        high = high ? std::max(*high, *value) : *value;
        low = low ? std::min(*low, *value) : *value;
    }
    SetHighTempText(ConversionHelper::FormatTemperature(high, unit));
    SetLowTempText(ConversionHelper::FormatTemperature(low, unit));
    SetFeelsLikeText(ConversionHelper::FormatTemperature(m_CurrentForecast->ApparentTemperature(), unit));

    // An empty list of yesterday's hours leaves yesterday's point and texts as they were.
    if (!m_YesterdaysForecast.Items().empty()) {
        const HourlyForecastPointPtr match = YesterdayAtThisHour::Find(m_YesterdaysForecast.Items(), now);
        // Set even when nothing matched, which clears the point; the text and the comparison are
        // written only for a match.
        SetYesterdayAtCurrentPoint(match);
        if (match) {
            SetYesterdayText(ConversionHelper::FormatTemperature(match->Temperature(), unit));
            SetYesterdayTemperatureComparison(match->Temperature().value_or(0.0));
        }
    }

    // Position gets only the hourly list, not now, so this hour is chosen separately from the one
    // used for yesterday. Without a position the dew point text is emptied rather than kept.
    const std::optional<std::size_t> currentHour = CurrentHour::Position(m_HourlyForecast.Items());
    SetDewPointText(currentHour ? ConversionHelper::FormatTemperature(m_HourlyForecast.Items()[*currentHour]->DewPoint(), unit)
                                : QStringLiteral(""));
}

} // namespace Corvanel::Weather::Widgets
