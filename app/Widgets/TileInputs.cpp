// SPDX-License-Identifier: MIT
#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

TileInputs::HourlyList TileInputs::HourlyPoints(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<HourlyList>())
        return value.value<HourlyList>();
    return {};
}

TileInputs::DailyList TileInputs::DailyPoints(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<DailyList>())
        return value.value<DailyList>();
    return {};
}

TileInputs::OptionalSunMoon TileInputs::SunMoon(const QVariant &value)
{
    using Models::Implementation::SunMoon::SunMoonPoint;
    if (value.metaType() == QMetaType::fromType<SunMoonPoint>())
        return value.value<SunMoonPoint>();
    if (value.metaType() == QMetaType::fromType<OptionalSunMoon>())
        return value.value<OptionalSunMoon>();
    return std::nullopt;
}

} // namespace Corvanel::Weather::Widgets
