// SPDX-License-Identifier: MIT
#pragma once

// Declares the observable properties of a ModelBase-derived class. Each macro gives the
// Q_PROPERTY under the property's own name, its change signal <Name>Changed, the typed selector
// <Name>Property and the meta-object accessors that QML and the untyped getter use.
//
//   TAVELO_PROPERTY(Type, Name [, initial value])
//       backing field m_<Name>, getter Name(), notifying setter Set<Name>(value).
//   TAVELO_PROPERTY_CUSTOM(Type, Name [, initial value])
//       backing field m_<Name>; the class writes `Name() const` and `void Set<Name>(Type)`
//       itself (a computed getter, a setter with a follow-up action).
//   TAVELO_READONLY_PROPERTY(Type, Name)
//       no field, no setter; the class writes `Name() const` and announces changes with
//       UpdateProperty(NameProperty).
//
// Type must not contain a bare comma (use an alias). The macros end in a `public:` section.

#include "foundation/Models/PropertyDescriptor.h"
#include "foundation/Models/QmlFacade.h"

#include <type_traits>
#include <utility>

#define TAVELO_FACADE_(Type) ::Corvanel::Extensions::MVVM::V2::QmlFacade<Type>

#define TAVELO_PROPERTY_COMMON_(Type, Name)                                                       \
public:                                                                                           \
    static constexpr ::Corvanel::Extensions::MVVM::V2::PropertyDescriptor<Type> Name##Property{   \
        #Name};                                                                                   \
Q_SIGNALS:                                                                                        \
    void Name##Changed();                                                                         \
private:                                                                                          \
    TAVELO_FACADE_(Type)::type qmlGet##Name() const { return TAVELO_FACADE_(Type)::ToQml(Name()); }

#define TAVELO_PROPERTY_WRITABLE_(Type, Name, ...)                                                \
    Q_PROPERTY(::Corvanel::Extensions::MVVM::V2::QmlFacade<Type>::type Name READ qmlGet##Name     \
                   WRITE qmlSet##Name NOTIFY Name##Changed)                                       \
    TAVELO_PROPERTY_COMMON_(Type, Name)                                                           \
    void qmlSet##Name(const TAVELO_FACADE_(Type)::type& value)                                    \
    {                                                                                             \
        Set##Name(TAVELO_FACADE_(Type)::FromQml(value));                                          \
    }                                                                                             \
    Type m_##Name{__VA_ARGS__};

#define TAVELO_PROPERTY(Type, Name, ...)                                                          \
    TAVELO_PROPERTY_WRITABLE_(Type, Name, __VA_ARGS__)                                            \
public:                                                                                           \
    const Type& Name() const { return m_##Name; }                                                 \
    void Set##Name(::std::type_identity_t<Type> value)                                            \
    {                                                                                             \
        NotifyOfChange(Name##Property, ::std::move(value), m_##Name);                             \
    }

#define TAVELO_PROPERTY_CUSTOM(Type, Name, ...)                                                   \
    TAVELO_PROPERTY_WRITABLE_(Type, Name, __VA_ARGS__)                                            \
public:

#define TAVELO_READONLY_PROPERTY(Type, Name)                                                      \
    Q_PROPERTY(::Corvanel::Extensions::MVVM::V2::QmlFacade<Type>::type Name READ qmlGet##Name     \
                   NOTIFY Name##Changed)                                                          \
    TAVELO_PROPERTY_COMMON_(Type, Name)                                                           \
public:
