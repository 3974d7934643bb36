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
//   WEATHER_RECORD_PROPERTY_AS(Type, QmlType, Name ...), WEATHER_GADGET_PROPERTY_AS(...)
//       the same for a type QML sees as another (QVariant for an optional value), as the _AS
//       forms of TAVELO_PROPERTY.
//
// Type must not contain a bare comma (use an alias). The macros end in a `public:` section.

#include "foundation/Models/ObservableProperty.h"
#include "foundation/Models/QmlFacade.h"

#include <type_traits>
#include <utility>


#define WEATHER_RECORD_PROPERTY_AS(Type, QmlType, Name, ...)                                      \
    TAVELO_PROPERTY_CUSTOM_AS(Type, QmlType, Name, __VA_ARGS__)                                   \
    const Type& Name() const { return m_##Name; }                                                 \
    void Set##Name(::std::type_identity_t<Type> value) { m_##Name = ::std::move(value); }

#define WEATHER_GADGET_PROPERTY_AS(Type, QmlType, Name, ...)                                      \
    Q_PROPERTY(QmlType Name READ qmlGet##Name WRITE qmlSet##Name FINAL)                           \
public:                                                                                           \
    const Type& Name() const { return m_##Name; }                                                 \
    void Set##Name(::std::type_identity_t<Type> value) { m_##Name = ::std::move(value); }         \
                                                                                                  \
private:                                                                                          \
    QmlType qmlGet##Name() const { return TAVELO_FACE_(Type, QmlType)::ToQml(m_##Name); }         \
    void qmlSet##Name(const ::std::type_identity_t<QmlType>& value)                               \
    {                                                                                             \
        Set##Name(TAVELO_FACE_(Type, QmlType)::FromQml(value));                                   \
    }                                                                                             \
    Type m_##Name{__VA_ARGS__};                                                                   \
                                                                                                  \
public:

#define WEATHER_RECORD_PROPERTY(Type, Name, ...) WEATHER_RECORD_PROPERTY_AS(Type, Type, Name, __VA_ARGS__)
#define WEATHER_GADGET_PROPERTY(Type, Name, ...) WEATHER_GADGET_PROPERTY_AS(Type, Type, Name, __VA_ARGS__)
