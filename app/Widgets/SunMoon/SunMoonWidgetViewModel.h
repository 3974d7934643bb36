// SPDX-License-Identifier: MIT
#pragma once

#include "app/Helpers/SunMoonHelper.h"
#include "foundation/Models/ModelBase.h"
#include "platform/Time/IClock.h"
#include "weather/Models/Implementation/DoubleRange.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"
#include "weather/Models/Implementation/Units.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Widgets {

using OptionalSunMoonPoint = std::optional<Models::Implementation::SunMoon::SunMoonPoint>;
using OptionalTimeFormatUnits = std::optional<Models::Implementation::TimeFormatUnits>;
using OptionalDoubleRange = std::optional<Models::Implementation::DoubleRange>;

// The sun-and-moon tile: the dial's four hour labels in the chosen clock, sunrise and sunset
// times, the day length, and the two arcs (sun and moon) as a start angle and a length. Setting
// the record only stores it; the tile's item calls Update. A new time unit reformats the labels
// and the two times. Times that cannot be read keep the previous record's. Runs on the UI thread.
class SunMoonWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(OptionalSunMoonPoint, QVariant, SunMoonPoint)
    TAVELO_PROPERTY_CUSTOM_AS(OptionalTimeFormatUnits, QVariant, TimeUnit)

    TAVELO_PROPERTY(QString, SixMorning)
    TAVELO_PROPERTY(QString, SixAfternoon)
    TAVELO_PROPERTY(QString, TwelveMidday)
    TAVELO_PROPERTY(QString, TwelveMidnight)
    TAVELO_PROPERTY(QString, SunRaiseText)
    TAVELO_PROPERTY(QString, SunSetText)
    TAVELO_PROPERTY(QString, DayLengthText)
    // From: where the arc begins, in degrees clockwise from 3 o'clock (00:00 at the bottom);
    // To: its length in percent of the day.
    TAVELO_PROPERTY_AS(OptionalDoubleRange, QVariant, DrawnSunRange)
    TAVELO_PROPERTY_AS(OptionalDoubleRange, QVariant, DrawnMoonRange)

public:
    using TimeSpan = Helpers::SunMoonHelper::TimeSpan;
    static constexpr int TotalDayMinutes = 1440;
    static inline const QString NoDataDisplayText = QStringLiteral("No Data");

    // clock: today's date for the times; the system clock when none is given.
    explicit SunMoonWidgetViewModel(std::shared_ptr<const Corvanel::Platform::IClock> clock = nullptr);

    const OptionalTimeFormatUnits &TimeUnit() const { return m_TimeUnit; }
    void SetTimeUnit(OptionalTimeFormatUnits value);

    // Everything from the record, in the order below; nothing without a record.
    void Update();
    // The four moments of the day from the record's texts.
    void UpdateData();
    // The hour labels and the sunrise and sunset texts.
    void UpdateSunriseSunsetTimes();
    // The day length text and the sun arc.
    void UpdateSunValue();
    // The moon arc.
    void UpdateMoonValue();

    // The arc from start to end (spans from today's midnight); none when either is missing.
    static OptionalDoubleRange GetRange(const std::optional<TimeSpan> &start, const std::optional<TimeSpan> &end);
    // "10h, 23m" of "10:23" or "10:23:45"; "No Data" without a text or a colon.
    static QString FormatDayLength(const QString &dayLength);

private:
    std::shared_ptr<const Corvanel::Platform::IClock> _clock;
    std::optional<TimeSpan> _sunStart;
    std::optional<TimeSpan> _sunEnd;
    std::optional<TimeSpan> _moonStart;
    std::optional<TimeSpan> _moonEnd;
};

} // namespace Corvanel::Weather::Widgets
