// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include "foundation/Extensions/EnumExtensions.h"
#include "foundation/Models/QmlFacade.h"

#include <QObject>

#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Corvanel::Weather::Widgets {

// How the tiles' items read the values a layout hands them: the C++ types as the view models
// hold them, carried in a QVariant.
struct TileInputs
{
    using HourlyList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>;

    using DailyList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::DailyForecastPoint>>;
    using OptionalSunMoon = std::optional<Models::Implementation::SunMoon::SunMoonPoint>;

    // A list of hourly points, or the list model of a list property holding them; anything else
    // (null included) is an empty list.
    static HourlyList HourlyPoints(const QVariant &value);
    // A list of daily points, or the list model of a list property holding them; anything else
    // (null included) is an empty list.
    static DailyList DailyPoints(const QVariant &value);
    // The sun-and-moon record (a value, as vm.SunMoonPoint gives it, or an optional one); none
    // for null or anything else.
    static OptionalSunMoon SunMoon(const QVariant &value);

    // A record the stores share as an object (what vm.CurrentForecast gives a layout); none for
    // null, another kind of value, or an object no shared pointer owns.
    template <typename T>
        requires std::is_base_of_v<QObject, T>
    static std::shared_ptr<T> Record(const QVariant &value)
    {
        auto *typed = qobject_cast<T *>(value.value<QObject *>());
        return typed ? Extensions::MVVM::V2::QmlFacade<std::shared_ptr<T>>::FromQml(typed) : nullptr;
    }

    // A unit enumeration value given as the enumeration or its number; null, or a number that
    // names no member, is no unit (the formatting helpers would throw on it).
    template <typename Enum>
        requires std::is_enum_v<Enum>
    static std::optional<Enum> Unit(const QVariant &value)
    {
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        bool ok = value.metaType() == QMetaType::fromType<Enum>();
        const int number = ok ? static_cast<int>(value.value<Enum>()) : value.toInt(&ok);
        if (!ok)
            return std::nullopt;
        for (const auto &member : TaveloEnumDescriptions(Enum{}))
            if (static_cast<int>(member.Value) == number)
                return member.Value;
        return std::nullopt;
    }
};

} // namespace Corvanel::Weather::Widgets
