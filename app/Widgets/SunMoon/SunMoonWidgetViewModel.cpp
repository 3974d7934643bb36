// SPDX-License-Identifier: MIT
#include "app/Widgets/SunMoon/SunMoonWidgetViewModel.h"

#include "platform/Time/SystemClock.h"

#include <QStringList>

namespace Corvanel::Weather::Widgets {

namespace {

using Helpers::SunMoonHelper;
using Models::Implementation::DoubleRange;
using Models::Implementation::TimeFormatUnits;
using TimeSpan = SunMoonHelper::TimeSpan;

// Turns the record's time texts into spans from today's midnight, and those into labels, time
// texts and two dial arcs. UpdateData fills the four spans, and the other update methods read
// them, so it has to run first. The spans outlive a run, which lets a new time unit reformat the
// sunrise and sunset without reading the record again. A null text counts as no time and is not
// parsed.
std::optional<QDateTime> Read(const QString &text, const QDate &today)
{
    return text.isNull() ? std::nullopt : SunMoonHelper::ParseServiceTime(text, today);
}

} // namespace

// A null clock is replaced here, so UpdateData can dereference the member without a check.
SunMoonWidgetViewModel::SunMoonWidgetViewModel(std::shared_ptr<const Corvanel::Platform::IClock> clock)
    : _clock(clock ? std::move(clock) : Corvanel::Platform::SystemClock::Instance())
{
}

void SunMoonWidgetViewModel::SetTimeUnit(OptionalTimeFormatUnits value)
{
    // The arcs do not depend on the clock format, so they are not recomputed.
    NotifyOfChange(TimeUnitProperty, value, m_TimeUnit, [this] { UpdateSunriseSunsetTimes(); });
}

void SunMoonWidgetViewModel::Update()
{
    if (!m_SunMoonPoint)
        return;
    UpdateData();
    UpdateSunriseSunsetTimes();
    UpdateSunValue();
    UpdateMoonValue();
}

void SunMoonWidgetViewModel::UpdateData()
{
    if (!m_SunMoonPoint)
        return;
    // Read once, so that the texts are parsed and the spans measured against the same date.
    const QDate today = _clock->LocalToday();
    const auto &point = *m_SunMoonPoint;

    if (const auto sunrise = Read(point.Sunrise(), today))
        _sunStart = SunMoonHelper::SinceMidnight(*sunrise, today);
    // Kept beyond its own check because the moonrise fallback below needs the sunset's date.
    const std::optional<QDateTime> sunset = Read(point.Sunset(), today);
    if (sunset)
        _sunEnd = SunMoonHelper::SinceMidnight(*sunset, today);

    // Without a moonrise the moon is up from the start of the sunset's day (today when the sunset
    // cannot be read either), and its set is taken as it stands.
    QDateTime moonStart;
    if (const auto moonrise = Read(point.Moonrise(), today)) {
        moonStart = *moonrise;
        _moonStart = SunMoonHelper::SinceMidnight(*moonrise, today);
    } else {
        // With a sunset today this is today's midnight, a span of 0, and the arc starts at 90
        // degrees, the bottom of the dial. moonStart stays invalid, which tells GetMoonEnd there
        // was no rise.
        _moonStart = SunMoonHelper::SinceMidnight(QDateTime(sunset ? sunset->date() : today, QTime(0, 0)), today);
    }
    const QString &moonset = point.Moonset();
    // Assigned without a check, unlike the sun's moments, so an earlier end is not kept. If no end
    // results, UpdateMoonValue leaves the drawn arc as it is.
    _moonEnd = SunMoonHelper::GetMoonEnd(moonStart, moonset.isNull() ? std::nullopt : std::optional(moonset), *_clock);
}

void SunMoonWidgetViewModel::UpdateSunriseSunsetTimes()
{
    // An unset unit gives the 24-hour labels.
    const bool twelve = m_TimeUnit && *m_TimeUnit == TimeFormatUnits::TwelveHr;
    SetSixMorning(twelve ? QStringLiteral("6 AM") : QStringLiteral("6"));
    SetSixAfternoon(twelve ? QStringLiteral("6 PM") : QStringLiteral("18"));
    SetTwelveMidday(twelve ? QStringLiteral("12 PM") : QStringLiteral("12"));
    SetTwelveMidnight(twelve ? QStringLiteral("12 AM") : QStringLiteral("00"));
    SetSunRaiseText(SunMoonHelper::FormatTime(_sunStart, m_TimeUnit));
    SetSunSetText(SunMoonHelper::FormatTime(_sunEnd, m_TimeUnit));
}

void SunMoonWidgetViewModel::UpdateSunValue()
{
    if (!_sunStart || !_sunEnd || !m_SunMoonPoint)
        return;
    const OptionalDoubleRange range = GetRange(_sunStart, _sunEnd);
    if (!range) {
        SetDayLengthText(NoDataDisplayText);
        return;
    }
    // The text comes from the record's own day length, not from sunset minus sunrise, so it need
    // not match the arc to the minute.
    SetDayLengthText(FormatDayLength(m_SunMoonPoint->DayLength()));
    SetDrawnSunRange(range);
}

void SunMoonWidgetViewModel::UpdateMoonValue()
{
    if (!_moonStart || !_moonEnd)
        return;
    SetDrawnMoonRange(GetRange(_moonStart, _moonEnd));
}

OptionalDoubleRange SunMoonWidgetViewModel::GetRange(const std::optional<TimeSpan> &start,
                                                     const std::optional<TimeSpan> &end)
{
    if (!start || !end)
        return std::nullopt;
    constexpr double MsPerMinute = 60'000.0;
    const double startMinutes = double(start->count()) / MsPerMinute;
    const double endMinutes = double(end->count()) / MsPerMinute;
    // Sunrise at 06:00 is minute 360: 360 / 1440 * 360 + 90 = 180 degrees, the left of the dial.
    // With sunset at 18:00 the length is 720 / 1440 * 100 = 50 percent. The 90 moves midnight from
    // 3 o'clock to the bottom.
    return DoubleRange(startMinutes / TotalDayMinutes * 360 + 90, (endMinutes - startMinutes) / TotalDayMinutes * 100);
}

QString SunMoonWidgetViewModel::FormatDayLength(const QString &dayLength)
{
    const QStringList pieces = dayLength.split(QLatin1Char(':'));
    // Two pieces are needed before the second is read below; "10" yields one and so gives the
    // placeholder.
    if (dayLength.isNull() || pieces.size() < 2)
        return NoDataDisplayText;
    // The pieces are copied as text, so "09:05" becomes "09h, 05m" with its zeros, and any seconds
    // are dropped.
    return pieces[0] + QStringLiteral("h, ") + pieces[1] + QStringLiteral("m");
}

} // namespace Corvanel::Weather::Widgets
