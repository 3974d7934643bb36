// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ObjectListModel.h"
#include "foundation/Models/ValueEquality.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Corvanel::Extensions::MVVM::V2 {

// The meta-object type under which a class is seen when held by shared_ptr. A class template
// cannot carry its own meta-object, so it names its non-template base as `QmlFacadeType`.
template <typename T>
struct QmlPointerType
{
    using type = T;
};
template <typename T>
    requires requires { typename T::QmlFacadeType; }
struct QmlPointerType<T>
{
    using type = typename T::QmlFacadeType;
};

// How a property's C++ type is seen by the meta-object (and so by QML and by the untyped
// getter): optional values as a QVariant that is null when empty, shared QObjects as plain
// pointers, everything else as itself.
template <typename T>
struct QmlFacade
{
    using type = T;
    static const T& ToQml(const T& value) { return value; }
    static T FromQml(const type& value) { return value; }
};

template <typename T>
struct QmlFacade<std::optional<T>>
{
    using type = QVariant;
    static QVariant ToQml(const std::optional<T>& value)
    {
        if (!value)
            return QVariant::fromValue(nullptr);
        return QVariant::fromValue(QmlFacade<T>::ToQml(*value));
    }
    static std::optional<T> FromQml(const QVariant& value)
    {
        if (value.isNull() || !value.isValid())
            return std::nullopt;
        using Inner = typename QmlFacade<T>::type;
        if (!value.canConvert<Inner>())
            return std::nullopt;
        return QmlFacade<T>::FromQml(value.value<Inner>());
    }
};

template <typename T>
    requires std::is_base_of_v<QObject, T>
struct QmlFacade<std::shared_ptr<T>>
{
    using type = typename QmlPointerType<T>::type*;
    static type ToQml(const std::shared_ptr<T>& value) { return value.get(); }
    // Only objects already owned by a shared_ptr can come back; anything else reads as null.
    static std::shared_ptr<T> FromQml(type value)
    {
        auto* typed = dynamic_cast<T*>(value);
        if (typed == nullptr)
            return nullptr;
        if constexpr (requires { typed->weak_from_this(); })
            return std::dynamic_pointer_cast<T>(typed->weak_from_this().lock());
        else
            return nullptr;
    }
};

// A list of shared objects is seen as the list model its property keeps (TAVELO_LIST_PROPERTY).
template <typename T>
    requires std::is_base_of_v<QObject, T>
struct QmlFacade<std::vector<std::shared_ptr<T>>>
{
    using type = ObjectListModel*;
};

// The form a property of type T takes for QML when its declaration names the QML type Q: the
// facade's own (Q must be QmlFacade<T>::type), or an untyped value for a type the QML tools
// cannot read (Q is QVariant; QML passes it on without looking inside).
template <typename T, typename Q>
struct QmlFace : QmlFacade<T>
{
    static_assert(std::is_same_v<typename QmlFacade<T>::type, Q>,
                  "QML sees this property as another type: declare it with its QML type");
};

template <typename T>
    requires(!std::is_same_v<typename QmlFacade<T>::type, QVariant>)
struct QmlFace<T, QVariant>
{
    static QVariant ToQml(const T& value) { return QVariant::fromValue(QmlFacade<T>::ToQml(value)); }
    static T FromQml(const QVariant& value);
};

// The untyped form of a value, as the property's getter gives it to subscribers.
template <typename T>
QVariant ToVariant(const T& value)
{
    return QVariant::fromValue(QmlFacade<T>::ToQml(value));
}

// The typed form of an untyped value; a value that cannot convert gives T's default.
template <typename T>
T FromVariant(const QVariant& value)
{
    using Facade = typename QmlFacade<T>::type;
    if constexpr (std::is_same_v<Facade, QVariant>)
        return QmlFacade<T>::FromQml(value);
    else
        return QmlFacade<T>::FromQml(value.value<Facade>());
}

template <typename T>
    requires(!std::is_same_v<typename QmlFacade<T>::type, QVariant>)
T QmlFace<T, QVariant>::FromQml(const QVariant& value)
{
    return FromVariant<T>(value);
}

} // namespace Corvanel::Extensions::MVVM::V2
