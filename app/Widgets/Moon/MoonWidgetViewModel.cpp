// SPDX-License-Identifier: MIT
#include "app/Widgets/Moon/MoonWidgetViewModel.h"

#include "app/Helpers/SunMoonHelper.h"
#include "platform/Culture/Culture.h"
#include "platform/Time/SystemClock.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Corvanel::Weather::Widgets {

namespace {

using Helpers::SunMoonHelper;
using Models::Implementation::SunMoon::SunMoonPoint;

// Phase name to picture, sorted by name for the lookup.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> PhaseImages{{
    {"First Quarter", "3_FIRST_QUARTER"},
    {"Full Moon", "1_FULL_MOON"},
    {"Last Quarter", "7_LAST_QUARTER"},
    {"New Moon", "5_NEW_MOON"},
    {"Waning Crescent", "6_WANING_CRESCENT"},
    {"Waning Gibbous", "8_WANING_GIBBOUS"},
    {"Waxing Crescent", "4_WAXING_CRESCENT"},
    {"Waxing Gibbous", "2_WAXING_GIBBOUS"},
}};
// PhaseImageName finds its entry by binary search, which relies on this order; an entry added out
// of place stops the build here.
static_assert(std::is_sorted(PhaseImages.begin(), PhaseImages.end()));

} // namespace

// A clock passed in decides which day Update takes as today; null selects the system clock.
MoonWidgetViewModel::MoonWidgetViewModel(std::shared_ptr<const Corvanel::Platform::IClock> clock)
    : _clock(clock ? std::move(clock) : Corvanel::Platform::SystemClock::Instance())
{
}

void MoonWidgetViewModel::SetModel(OptionalSunMoonPoint value)
{
    // Only a present record is compared by content; a missing one goes straight on to
    // NotifyOfChange.
    if (value && SameRecord(value, m_Model))
        return;
    NotifyOfChange(ModelProperty, std::move(value), m_Model, [this] { Update(); });
}

void MoonWidgetViewModel::SetTimeUnit(OptionalTimeFormatUnits value)
{
    NotifyOfChange(TimeUnitProperty, value, m_TimeUnit, [this] { Update(); });
}

bool MoonWidgetViewModel::SameRecord(const OptionalSunMoonPoint &a, const OptionalSunMoonPoint &b)
{
    // Two missing records are the same; one missing and one present are not.
    if (!a || !b)
        return !a && !b;
    // QString's == treats null and empty as equal, but PassesOn and Update give null a meaning of
    // its own, so nullness has to match too.
    auto same = [](const QString &x, const QString &y) { return x.isNull() == y.isNull() && x == y; };
    // A field left out of this chain could change without the tile noticing, since both the item
    // and SetModel drop a record that compares as the same.
    return same(a->Sunrise(), b->Sunrise()) && same(a->Sunset(), b->Sunset()) && same(a->DayLength(), b->DayLength())
           && same(a->Moonrise(), b->Moonrise()) && same(a->Moonset(), b->Moonset())
           && same(a->MoonPhase(), b->MoonPhase())
           && same(a->MoonIlluminationPercentage(), b->MoonIlluminationPercentage())
           && same(a->GoldenHour(), b->GoldenHour());
}

bool MoonWidgetViewModel::PassesOn(const OptionalSunMoonPoint &held, const OptionalSunMoonPoint &given)
{
    // Only a null day length holds a record back; an empty one that is not null passes.
    return given && !SameRecord(held, given) && !given->DayLength().isNull();
}

QString MoonWidgetViewModel::PhaseImageName(const QString &phase)
{
    // The view below points into these bytes, so they need a named local that lives until the
    // search is done.
    const QByteArray key = phase.toUtf8();
    const std::string_view name(key.constData(), std::size_t(key.size()));
    const auto found = std::lower_bound(PhaseImages.begin(), PhaseImages.end(), name,
                                        [](const auto &entry, std::string_view n) { return entry.first < n; });
    // The search returns the first entry not less than the name, which need not be a match: "Blue
    // Moon" lands on "First Quarter". Hence the comparison, which also makes case and spacing
    // count.
    if (phase.isNull() || found == PhaseImages.end() || found->first != name)
        return QString();
    return QString::fromLatin1(found->second.data(), qsizetype(found->second.size()));
}

double MoonWidgetViewModel::ParseIllumination(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    // Text that does not parse, such as "n/a", gives 0, as do infinity and NaN. The sign is
    // dropped, so "-12" gives 12.
    return ok && std::isfinite(value) ? std::abs(value) : 0.0;
}

QString MoonWidgetViewModel::FormatIllumination(double percent)
{
    return Corvanel::Platform::Culture::Current().FormatNumber(percent, 1) + QStringLiteral("%");
}

// Fills the tile's texts and picture from the record and the time unit. It needs both, so both
// setters hand it to NotifyOfChange, and until both are present the earlier values stay.
void MoonWidgetViewModel::Update()
{
    if (!m_Model || !m_TimeUnit)
        return;
    const SunMoonPoint &point = *m_Model;
    SetMoonPhaseValue(point.MoonPhase());
    // "Full Moon" gives "Resources/Moon_Phases/1_FULL_MOON.png".
    SetMoonImageRelativePath(QStringLiteral("Resources/Moon_Phases/") + PhaseImageName(point.MoonPhase())
                             + QStringLiteral(".png"));
    const double illumination = ParseIllumination(point.MoonIlluminationPercentage());
    SetMoonIlluminationValue(illumination);
    SetMoonIlluminationText(FormatIllumination(illumination));

    // The service's times are read in its own fixed forms, whatever the current culture.
    const QDate today = _clock->LocalToday();
    // A null text and one that cannot be read both end up without a value, which the tile shows as
    // "--".
    const auto read = [&today](const QString &text) {
        return text.isNull() ? std::nullopt : SunMoonHelper::ParseServiceTime(text, today);
    };
    const auto timeOfDay = [&](const QString &text) {
        const std::optional<QDateTime> time = read(text);
        return time ? SunMoonHelper::FormatTime(SunMoonHelper::SinceMidnight(*time, today), m_TimeUnit)
                    : QStringLiteral("--");
    };

    // Kept as a date and time because the moonset below is worked out from it; without a moonrise,
    // GetMoonEnd gets an invalid QDateTime.
    const std::optional<QDateTime> moonrise = read(point.Moonrise());
    SetMoonRaiseText(timeOfDay(point.Moonrise()));
    // A set before the rise belongs to the next day; its time of day is shown all the same.
    SetMoonSetText(read(point.Moonset())
                       ? SunMoonHelper::FormatTime(SunMoonHelper::GetMoonEnd(moonrise.value_or(QDateTime()),
                                                                             point.Moonset(), *_clock),
                                                   m_TimeUnit)
                       : QStringLiteral("--"));
    SetGoldenHourText(timeOfDay(point.GoldenHour()));
}

} // namespace Corvanel::Weather::Widgets
