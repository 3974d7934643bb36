// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "platform/Time/IClock.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"
#include "weather/Models/Implementation/Units.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Widgets {

using OptionalSunMoonPoint = std::optional<Models::Implementation::SunMoon::SunMoonPoint>;
using OptionalTimeFormatUnits = std::optional<Models::Implementation::TimeFormatUnits>;
using OptionalDouble = std::optional<double>;

// The moon tile: the phase name and its picture, the illuminated part of the disc (percent),
// and moonrise, moonset and golden hour in the chosen clock. A change of the record or the unit
// recomputes the tile once both are there. Runs on the UI thread.
class MoonWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // Inputs. A record with the same texts as the stored one is no change.
    TAVELO_PROPERTY_CUSTOM_AS(OptionalSunMoonPoint, QVariant, Model)
    TAVELO_PROPERTY_CUSTOM_AS(OptionalTimeFormatUnits, QVariant, TimeUnit)

    TAVELO_PROPERTY(QString, MoonPhaseValue, QStringLiteral(""))        // as the record names it
    TAVELO_PROPERTY(QString, MoonImageRelativePath, QStringLiteral("")) // "Resources/Moon_Phases/....png"
    TAVELO_PROPERTY_AS(OptionalDouble, QVariant, MoonIlluminationValue)              // percent, never negative
    TAVELO_PROPERTY(QString, MoonIlluminationText, QStringLiteral(""))  // "45.2%"
    TAVELO_PROPERTY(QString, MoonRaiseText, QStringLiteral(""))
    TAVELO_PROPERTY(QString, MoonSetText, QStringLiteral(""))
    TAVELO_PROPERTY(QString, GoldenHourText, QStringLiteral(""))

public:
    // clock: today's date for the times; the system clock when none is given.
    explicit MoonWidgetViewModel(std::shared_ptr<const Corvanel::Platform::IClock> clock = nullptr);

    const OptionalSunMoonPoint &Model() const { return m_Model; }
    void SetModel(OptionalSunMoonPoint value);
    const OptionalTimeFormatUnits &TimeUnit() const { return m_TimeUnit; }
    void SetTimeUnit(OptionalTimeFormatUnits value);

    // Whether the tile hands a record it is given on to its view model: only a change from the
    // record the tile holds, and only a record that has a day length.
    static bool PassesOn(const OptionalSunMoonPoint &held, const OptionalSunMoonPoint &given);
    // The picture's file name of a phase name (exact, case-sensitive); empty for any other name.
    static QString PhaseImageName(const QString &phase);
    // The illumination text read as a number in the current culture, made positive; 0 when the
    // text is missing or is no finite number.
    static double ParseIllumination(const QString &text);
    // One decimal, grouped, in the current culture, then "%".
    static QString FormatIllumination(double percent);
    static bool SameRecord(const OptionalSunMoonPoint &a, const OptionalSunMoonPoint &b);

private:
    void Update();

    std::shared_ptr<const Corvanel::Platform::IClock> _clock;
};

} // namespace Corvanel::Weather::Widgets
