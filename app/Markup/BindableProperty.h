// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

class QObject;

namespace Corvanel::Extensions::MVVM::V2 {
class ObjectListModel;
}

namespace Corvanel::Weather::Markup {

// The description of one property that a layout binds: its name with its case, its declared
// type, a getter and, where the property can be written, a setter. It reads and writes through
// the declaring class's meta-object property (and so through the property's own getter and
// setter) and holds no reference to any object.
//
// Values cross as QVariant: an optional value as a null variant when empty and as the plain
// value otherwise; a list of records as its list (the meta-object holds its list model). A source or target is a QObject pointer or, for a gadget record, a variant
// holding the record.
class BindableProperty
{
public:
    // A list model showing the list a variant holds.
    using ListMaker = std::unique_ptr<Extensions::MVVM::V2::ObjectListModel> (*)(const QVariant &list);

    // optionalOf: the underlying type of an optional property (its meta-object type is
    // QVariant); invalid for every other property. declaredType: the type of a list property
    // (with makeList, its list model) or of a value held as QVariant; otherwise invalid.
    BindableProperty(const QMetaObject &declaringType, QMetaProperty property,
                     QMetaType optionalOf, QMetaType optionalType, QMetaType declaredType = {},
                     ListMaker makeList = nullptr);

    const QString &Name() const { return _name; }
    // The declared type; std::optional<T> for an optional property.
    QMetaType PropertyType() const { return _propertyType; }
    bool CanSet() const { return _property.isWritable(); }
    bool HasChangeNotification() const { return _property.hasNotifySignal(); }
    bool IsOptional() const { return _optionalOf.isValid(); }
    bool IsList() const { return _makeList != nullptr; }
    const QMetaObject &DeclaringType() const { return *_declaringType; }

    QVariant Get(const QObject *source) const;
    QVariant Get(const QVariant &source) const;
    void Set(QObject *target, const QVariant &value) const;
    void Set(QVariant &target, const QVariant &value) const;

private:
    QVariant Read(const QVariant &source) const;
    QVariant Convert(const QVariant &value) const;
    [[noreturn]] void FailNoSetter() const;

    const QMetaObject *_declaringType;
    QMetaProperty _property;
    QMetaType _optionalOf;
    QMetaType _propertyType;
    ListMaker _makeList;
    QString _name;
};

} // namespace Corvanel::Weather::Markup
