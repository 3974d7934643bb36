// SPDX-License-Identifier: MIT
#pragma once

// Property declarations of the weather records. A record is built once and replaced as a
// whole, never edited in place, so its setters store without announcing anything.
//
//   WEATHER_RECORD_PROPERTY(Type, Name [, initial value])
//       in a ModelBase-derived record: the Q_PROPERTY and selector of TAVELO_PROPERTY_CUSTOM
//       (so caches and QML find it by name), getter Name() and a plain setter Set<Name>(value).
//   WEATHER_GADGET_PROPERTY(Type, Name [, initial value])
//       in a Q_GADGET record (no QObject): the Q_PROPERTY, getter Name() and setter Set<Name>().
//
// Type must not contain a bare comma (use an alias). The macros end in a `public:` section.

#include "foundation/Models/ObservableProperty.h"
#include "foundation/Models/QmlFacade.h"

#include <type_traits>
#include <utility>

#define WEATHER_FACADE_(Type) ::Corvanel::Extensions::MVVM::V2::QmlFacade<Type>

#define WEATHER_RECORD_PROPERTY(Type, Name, ...)                                                  \
    TAVELO_PROPERTY_CUSTOM(Type, Name, __VA_ARGS__)                                               \
    const Type& Name() const { return m_##Name; }                                                 \
    void Set##Name(::std::type_identity_t<Type> value) { m_##Name = ::std::move(value); }

#define WEATHER_GADGET_PROPERTY(Type, Name, ...)                                                  \
    Q_PROPERTY(::Corvanel::Extensions::MVVM::V2::QmlFacade<Type>::type Name READ qmlGet##Name     \
                   WRITE qmlSet##Name)                                                            \
public:                                                                                           \
    const Type& Name() const { return m_##Name; }                                                 \
    void Set##Name(::std::type_identity_t<Type> value) { m_##Name = ::std::move(value); }         \
                                                                                                  \
private:                                                                                          \
    WEATHER_FACADE_(Type)::type qmlGet##Name() const                                              \
    {                                                                                             \
        return WEATHER_FACADE_(Type)::ToQml(m_##Name);                                            \
    }                                                                                             \
    void qmlSet##Name(const WEATHER_FACADE_(Type)::type& value)                                    \
    {                                                                                             \
        Set##Name(WEATHER_FACADE_(Type)::FromQml(value));                                          \
    }                                                                                             \
    Type m_##Name{__VA_ARGS__};                                                                   \
                                                                                                  \
public:
