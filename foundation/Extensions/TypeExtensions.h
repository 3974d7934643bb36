// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

namespace Corvanel::Extensions::MVVM::V2 {
template <typename T> class ObservableCollection;
}

namespace Corvanel::Extensions::V2 {

namespace Detail {
template <typename T> struct IsObservableCollectionType : std::false_type {};
template <typename T>
struct IsObservableCollectionType<MVVM::V2::ObservableCollection<T>> : std::true_type {};
} // namespace Detail

// Questions about a type, answered from its meta-object (properties) or at compile time
// (interfaces). Interfaces are abstract classes that are not QObjects.
class TypeExtensions
{
public:
    TypeExtensions() = delete;

    // The property of that exact name declared on the type or a base class (QObject's own
    // objectName excepted); none when there is none. A null name is an argument error.
    static std::optional<QMetaProperty> GetPropertyExtended(const QMetaObject& type,
                                                            const QString& propertyName);

    // The type's properties in declaration order, base classes first.
    static QList<QMetaProperty> GetProperties(const QMetaObject& type);

    // Whether Type implements the interface Target; a base class never counts, nor does an
    // interface asked about itself.
    template <typename Type, typename Target>
    static constexpr bool InheritsFrom()
    {
        return IsInterface<Target>() && std::is_base_of_v<Target, Type>
            && !std::is_same_v<std::remove_cv_t<Type>, std::remove_cv_t<Target>>;
    }

    // The same question about an object's run-time type; false for null.
    template <typename Target>
    static bool InheritsFrom(const QObject* object)
    {
        static_assert(IsInterface<Target>(), "Target must be an interface");
        return object != nullptr && dynamic_cast<const Target*>(object) != nullptr;
    }

    // True only for ObservableCollection<T> itself, not for a class derived from it.
    template <typename T>
    static constexpr bool IsObservableCollection()
    {
        return Detail::IsObservableCollectionType<std::remove_cv_t<T>>::value;
    }
    static bool IsObservableCollection(const QObject* object);

private:
    template <typename Target>
    static constexpr bool IsInterface()
    {
        return std::is_abstract_v<Target> && !std::is_base_of_v<QObject, Target>;
    }
};

} // namespace Corvanel::Extensions::V2
