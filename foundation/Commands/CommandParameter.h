// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/QmlFacade.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Corvanel::Extensions::MVVM::V2 {

// A command parameter of the wrong type.
class InvalidCastError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {
// The primary template answers void so that the shared-pointer branch below can name a pointee for
// every T. Both operands of its condition are instantiated even when T is no shared_ptr, and
// std::is_base_of_v<QObject, void> is then simply false.
template <typename T> struct SharedPointee { using type = void; };
template <typename U> struct SharedPointee<std::shared_ptr<U>> { using type = U; };
} // namespace Detail

// Turns an untyped command parameter into T. A missing parameter is null for references,
// optionals and texts and an error for other values; an enumeration accepts its own type and
// its underlying integer type; anything else must hold exactly T.
template <typename T>
T ConvertCommandParameter(const QVariant& parameter)
{
    // A variant that holds a null pointer counts as missing too, not just an empty one.
    const bool missing = !parameter.isValid() || parameter.isNull();
    // Declared to return T although it only throws, so that "return fail();" fits each branch.
    const auto fail = [&parameter]() -> T {
        throw InvalidCastError(std::string("Cannot convert a command parameter of type ")
                               + (parameter.isValid() ? parameter.metaType().name() : "null")
                               + " to " + QMetaType::fromType<T>().name());
    };
    if constexpr (std::is_same_v<T, QVariant>) {
        return parameter;
    } else if constexpr (IsOptional<T>::value) {
        if (missing)
            return std::nullopt;
        // A present value follows the rules of the inner type: for optional<int>, a variant
        // holding the int 5 gives 5, while one holding a text throws.
        return ConvertCommandParameter<typename T::value_type>(parameter);
    } else if constexpr (IsSharedPtr<T>::value
                         && std::is_base_of_v<QObject, typename Detail::SharedPointee<T>::type>) {
        using U = typename Detail::SharedPointee<T>::type;
        if (missing)
            return nullptr;
        // This branch expects a raw object pointer in the variant; one that holds a
        // std::shared_ptr lacks this flag and fails.
        if (!parameter.metaType().flags().testFlag(QMetaType::PointerToQObject))
            return fail();
        // The object's runtime class decides, not the pointer type the variant was made with, so a
        // U passed as a plain QObject* still converts.
        auto* object = dynamic_cast<U*>(parameter.value<QObject*>());
        if (object == nullptr)
            return fail();
        return QmlFacade<T>::FromQml(object);
    } else if constexpr (std::is_pointer_v<T>) {
        if (missing)
            return nullptr;
        if (parameter.metaType() == QMetaType::fromType<T>())
            return parameter.value<T>();
        // Keeps the dynamic_cast from being compiled for pointees that are no QObject, such as a
        // plain struct; those need the exact pointer type tested above.
        if constexpr (std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            if (parameter.metaType().flags().testFlag(QMetaType::PointerToQObject))
                if (auto* object = dynamic_cast<T>(parameter.value<QObject*>()))
                    return object;
        }
        return fail();
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        if (missing)
            return fail();
        if (parameter.metaType() == QMetaType::fromType<T>())
            return parameter.value<T>();
        // The integer type must match exactly: an enumeration over int takes the int 2 but not a
        // qlonglong 2. The number is cast without a check that a member has that value.
        if (parameter.metaType() == QMetaType::fromType<Underlying>())
            return static_cast<T>(parameter.value<Underlying>());
        return fail();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (missing)
            return QString();
        if (parameter.metaType() != QMetaType::fromType<QString>())
            return fail();
        return parameter.toString();
    } else {
        // No numeric conversion takes place: the int 3 is refused for a T of double.
        if (missing || parameter.metaType() != QMetaType::fromType<T>())
            return fail();
        return parameter.value<T>();
    }
}

} // namespace Corvanel::Extensions::MVVM::V2
