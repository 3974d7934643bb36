// SPDX-License-Identifier: MIT
#pragma once

// Declares the observable properties of a ModelBase-derived class. Each macro gives the
// Q_PROPERTY (FINAL) under the property's own name, its change signal <Name>Changed, the typed
// selector <Name>Property and the meta-object accessors that QML and the untyped getter use.
//
//   TAVELO_PROPERTY(Type, Name [, initial value])
//       backing field m_<Name>, getter Name(), notifying setter Set<Name>(value).
//   TAVELO_PROPERTY_CUSTOM(Type, Name [, initial value])
//       backing field m_<Name>; the class writes `Name() const` and `void Set<Name>(Type)`
//       itself (a computed getter, a setter with a follow-up action).
//   TAVELO_READONLY_PROPERTY(Type, Name)
//       no field, no setter; the class writes `Name() const` and announces changes with
//       UpdateProperty(NameProperty).
//   ..._AS(Type, QmlType, Name ...)
//       the same for a type that QML sees as another (QmlFacade<Type>::type, checked when the
//       class compiles): QVariant for an optional value (null when empty), a pointer to the
//       class for a shared object, written in full ("Corvanel::...::Class*") so that the QML
//       tools find it; or QVariant for a value the QML tools cannot read, which QML only
//       passes on. The forms without _AS are for types QML sees as themselves.
//   TAVELO_LIST_PROPERTY(Element, Name), TAVELO_LIST_PROPERTY_CUSTOM(Element, Name)
//       a std::vector<std::shared_ptr<Element>> kept in an ObjectList<Element>: QML sees one
//       list model for the property's whole life (ObjectListModel), whose rows follow the list.
//       The custom form leaves getter and setter to the class; its setter stores with
//       NotifyOfChange(NameProperty, value, m_<Name>).
//
// Type must not contain a bare comma (use an alias). The macros end in a `public:` section.

#include "foundation/Models/ObjectList.h"
#include "foundation/Models/PropertyDescriptor.h"
#include "foundation/Models/QmlFacade.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#define TAVELO_FACE_(Type, QmlType) ::Corvanel::Extensions::MVVM::V2::QmlFace<Type, QmlType>

#define TAVELO_PROPERTY_COMMON_(Type, QmlType, Name)                                              \
public:                                                                                           \
    static constexpr ::Corvanel::Extensions::MVVM::V2::PropertyDescriptor<Type> Name##Property{   \
        #Name};                                                                                   \
Q_SIGNALS:                                                                                        \
    void Name##Changed();                                                                         \
private:                                                                                          \
    QmlType qmlGet##Name() const { return TAVELO_FACE_(Type, QmlType)::ToQml(Name()); }

#define TAVELO_PROPERTY_WRITABLE_(Type, QmlType, Name, ...)                                       \
    Q_PROPERTY(QmlType Name READ qmlGet##Name WRITE qmlSet##Name NOTIFY Name##Changed FINAL)      \
    TAVELO_PROPERTY_MEMBERS_(Type, QmlType, Name, __VA_ARGS__)

#define TAVELO_PROPERTY_MEMBERS_(Type, QmlType, Name, ...)                                        \
    TAVELO_PROPERTY_COMMON_(Type, QmlType, Name)                                                  \
    void qmlSet##Name(const ::std::type_identity_t<QmlType>& value)                               \
    {                                                                                             \
        Set##Name(TAVELO_FACE_(Type, QmlType)::FromQml(value));                                   \
    }                                                                                             \
    Type m_##Name{__VA_ARGS__};

#define TAVELO_PROPERTY_AS(Type, QmlType, Name, ...)                                              \
    TAVELO_PROPERTY_WRITABLE_(Type, QmlType, Name, __VA_ARGS__)                                   \
public:                                                                                           \
    const Type& Name() const { return m_##Name; }                                                 \
    void Set##Name(::std::type_identity_t<Type> value)                                            \
    {                                                                                             \
        NotifyOfChange(Name##Property, ::std::move(value), m_##Name);                             \
    }

#define TAVELO_PROPERTY_CUSTOM_AS(Type, QmlType, Name, ...)                                       \
    TAVELO_PROPERTY_WRITABLE_(Type, QmlType, Name, __VA_ARGS__)                                   \
public:

#define TAVELO_READONLY_PROPERTY_AS(Type, QmlType, Name)                                          \
    Q_PROPERTY(QmlType Name READ qmlGet##Name NOTIFY Name##Changed FINAL)                         \
    TAVELO_PROPERTY_COMMON_(Type, QmlType, Name)                                                  \
public:

// The one property a derived class declares again (ModelBase's IsActive): not FINAL.
#define TAVELO_OVERRIDABLE_PROPERTY_CUSTOM(Type, Name, ...)                                       \
    Q_PROPERTY(Type Name READ qmlGet##Name WRITE qmlSet##Name NOTIFY Name##Changed)               \
    TAVELO_PROPERTY_MEMBERS_(Type, Type, Name, __VA_ARGS__)                                       \
public:

#define TAVELO_PROPERTY(Type, Name, ...) TAVELO_PROPERTY_AS(Type, Type, Name, __VA_ARGS__)
#define TAVELO_PROPERTY_CUSTOM(Type, Name, ...) TAVELO_PROPERTY_CUSTOM_AS(Type, Type, Name, __VA_ARGS__)
#define TAVELO_READONLY_PROPERTY(Type, Name) TAVELO_READONLY_PROPERTY_AS(Type, Type, Name)

#define TAVELO_LIST_PROPERTY_COMMON_(Element, Name)                                               \
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::ObjectListModel* Name READ qmlGet##Name            \
                   WRITE qmlSet##Name NOTIFY Name##Changed FINAL)                                 \
public:                                                                                           \
    static constexpr ::Corvanel::Extensions::MVVM::V2::PropertyDescriptor<                        \
        ::std::vector<::std::shared_ptr<Element>>>                                                \
        Name##Property{#Name};                                                                    \
Q_SIGNALS:                                                                                        \
    void Name##Changed();                                                                         \
private:                                                                                          \
    ::Corvanel::Extensions::MVVM::V2::ObjectListModel* qmlGet##Name() const                       \
    {                                                                                             \
        return const_cast<::Corvanel::Extensions::MVVM::V2::ObjectList<Element>*>(&m_##Name);     \
    }                                                                                             \
    void qmlSet##Name(::Corvanel::Extensions::MVVM::V2::ObjectListModel* value)                   \
    {                                                                                             \
        Set##Name(::Corvanel::Extensions::MVVM::V2::ObjectList<Element>::ItemsOf(value));         \
    }                                                                                             \
    ::Corvanel::Extensions::MVVM::V2::ObjectList<Element> m_##Name;

#define TAVELO_LIST_PROPERTY(Element, Name)                                                       \
    TAVELO_LIST_PROPERTY_COMMON_(Element, Name)                                                   \
public:                                                                                           \
    const ::std::vector<::std::shared_ptr<Element>>& Name() const { return m_##Name.Items(); }    \
    void Set##Name(::std::vector<::std::shared_ptr<Element>> value)                               \
    {                                                                                             \
        NotifyOfChange(Name##Property, ::std::move(value), m_##Name);                             \
    }

#define TAVELO_LIST_PROPERTY_CUSTOM(Element, Name)                                                \
    TAVELO_LIST_PROPERTY_COMMON_(Element, Name)                                                   \
public:
