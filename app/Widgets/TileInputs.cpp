// SPDX-License-Identifier: MIT
#include "app/Widgets/TileInputs.h"

#include "foundation/Models/ObjectList.h"

namespace Corvanel::Weather::Widgets {

namespace {

// What a list property shows QML: its list model.
template <typename T>
std::vector<std::shared_ptr<T>> ListOf(const QVariant &value)
{
    // An invalid QVariant or a plain value lacks this flag and ends here, so only QObject pointers
    // reach the cast below.
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return {};
    return Extensions::MVVM::V2::ObjectList<T>::ItemsOf(
        qobject_cast<Extensions::MVVM::V2::ObjectListModel *>(value.value<QObject *>()));
}

} // namespace

TileInputs::HourlyList TileInputs::HourlyPoints(const QVariant &value)
{
    // The exact type is tested first, so a list handed over from C++ is taken out directly,
    // without a list model.
    if (value.metaType() == QMetaType::fromType<HourlyList>())
        return value.value<HourlyList>();
    return ListOf<Models::Implementation::WeatherForecast::HourlyForecastPoint>(value);
}

TileInputs::DailyList TileInputs::DailyPoints(const QVariant &value)
{
    // A vector of hourly points is a different type and no QObject, so it falls through both
    // routes and gives an empty list.
    if (value.metaType() == QMetaType::fromType<DailyList>())
        return value.value<DailyList>();
    return ListOf<Models::Implementation::WeatherForecast::DailyForecastPoint>(value);
}

TileInputs::OptionalSunMoon TileInputs::SunMoon(const QVariant &value)
{
    using Models::Implementation::SunMoon::SunMoonPoint;
    if (value.metaType() == QMetaType::fromType<SunMoonPoint>())
        return value.value<SunMoonPoint>();
    // An optional record is returned as it came, so it may itself be empty.
    if (value.metaType() == QMetaType::fromType<OptionalSunMoon>())
        return value.value<OptionalSunMoon>();
    return std::nullopt;
}

} // namespace Corvanel::Weather::Widgets
