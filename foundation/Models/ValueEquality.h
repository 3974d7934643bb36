// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Corvanel::Extensions::MVVM::V2 {

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsSharedPtr : std::false_type {};
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// "Null" as the notifying setter sees it: such a value is always stored and announced.
template <typename T>
bool IsNullValue(const T& value)
{
    if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else if constexpr (IsSharedPtr<T>::value || std::is_pointer_v<T>)
        return value == nullptr;
    else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QVariant>)
        return value.isNull();
    else
        return false;
}

template <typename T>
concept TextLike = std::is_same_v<T, QString> || std::is_same_v<T, std::string>
    || std::is_same_v<T, QByteArray>;

template <typename T>
concept ListLike = !TextLike<T> && requires(const T& t) {
    std::begin(t);
    std::end(t);
};

// Whether assigning `newValue` over `current` is no change. Lists count as references: a new
// list is always a change even with the same content. Specialise for a type of your own when
// its operator== is not the right test.
template <typename T>
struct ValueEquality
{
    static bool Equal(const T& newValue, const T& current)
    {
        if constexpr (std::is_floating_point_v<T>)
            return newValue == current || (std::isnan(newValue) && std::isnan(current));
        else if constexpr (std::is_same_v<T, QString>)
            return newValue.isNull() == current.isNull() && newValue == current;
        else if constexpr (std::is_same_v<T, QDateTime>) {
            // Same wall-clock value, whatever the Qt::TimeSpec.
            if (!newValue.isValid() || !current.isValid())
                return newValue.isValid() == current.isValid();
            return newValue.date() == current.date() && newValue.time() == current.time();
        } else if constexpr (std::is_same_v<T, QPointF>)
            return newValue.x() == current.x() && newValue.y() == current.y();
        else if constexpr (IsOptional<T>::value) {
            if (!newValue.has_value() || !current.has_value())
                return false;
            return ValueEquality<typename T::value_type>::Equal(*newValue, *current);
        } else if constexpr (ListLike<T>)
            return false;
        else if constexpr (requires { { newValue == current } -> std::convertible_to<bool>; })
            return newValue == current;
        else
            return false;
    }
};

template <typename T>
bool ValuesEqual(const T& newValue, const T& current)
{
    return ValueEquality<T>::Equal(newValue, current);
}

} // namespace Corvanel::Extensions::MVVM::V2
