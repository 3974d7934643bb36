// SPDX-License-Identifier: MIT
#include "app/Markup/BindableProperty.h"

#include "app/Markup/PropertyAccessError.h"
#include "foundation/Models/ObjectListModel.h"

#include <QObject>

namespace Corvanel::Weather::Markup {

namespace {

// Reads and writes one property through Qt's meta-object system under strict type rules, throwing
// PropertyAccessError when a value or an object does not fit. Both Get overloads end in Read,
// which tests the source against the declaring class. Set first performs such a read as a check,
// then converts the value, or wraps a list in a list model, and writes it. For objects it reads
// the property back and restores the old value if the new one was not kept.
bool IsNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Judges by type alone, so a typed null pointer passes too; callers that may meet one test the
// pointer separately.
bool HoldsObject(const QVariant &value)
{
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// Reinterprets the variant's storage without a check, so call it only once HoldsObject has
// returned true.
QObject *ObjectOf(const QVariant &value)
{
    return *static_cast<QObject *const *>(value.constData());
}

// The exact class first: it is by far the common case.
bool IsOfType(const QMetaObject *actual, const QMetaObject &declared)
{
    return actual == &declared || (actual != nullptr && actual->inherits(&declared));
}

// Types that cannot be null: they must arrive as exactly their own type.
bool IsValueType(QMetaType type)
{
    // Each enumeration has a type id of its own, so the flag catches them where the list of ids
    // below could not.
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return true;
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
        return true;
    default:
        return false;
    }
}

std::string TypeName(const QVariant &value)
{
    if (HoldsObject(value) && ObjectOf(value) != nullptr)
        return ObjectOf(value)->metaObject()->className();
    return value.metaType().isValid() ? value.metaType().name() : "null";
}

[[noreturn]] void FailCast(const std::string &from, const std::string &to)
{
    throw PropertyAccessError(PropertyAccessErrorKind::InvalidCast,
                              "Unable to cast object of type '" + from + "' to type '" + to + "'.");
}

[[noreturn]] void FailNull(const std::string &what)
{
    throw PropertyAccessError(PropertyAccessErrorKind::NullReference,
                              "Object reference not set to an instance of an object (" + what + ").");
}

} // namespace

// The declared type is picked in order: optionalType if optionalOf is valid, else declaredType if
// valid, else the meta-object's own type. An optional int thus reports std::optional<int>, while
// _optionalOf keeps int for checking the values written.
BindableProperty::BindableProperty(const QMetaObject &declaringType, QMetaProperty property,
                                   QMetaType optionalOf, QMetaType optionalType, QMetaType declaredType,
                                   ListMaker makeList)
    : _declaringType(&declaringType),
      _property(property),
      _optionalOf(optionalOf),
      _propertyType(optionalOf.isValid() ? optionalType : declaredType.isValid() ? declaredType : property.metaType()),
      _makeList(makeList),
      _name(QString::fromLatin1(property.name()))
{
}

// The cast only lets the pointer fit the variant type that Read expects.
QVariant BindableProperty::Get(const QObject *source) const
{
    return Get(QVariant::fromValue(const_cast<QObject *>(source)));
}

QVariant BindableProperty::Get(const QVariant &source) const
{
    return Read(source);
}

// The temporary variant holds just the pointer, so the write still reaches the caller's object.
void BindableProperty::Set(QObject *target, const QVariant &value) const
{
    QVariant holder = QVariant::fromValue(target);
    Set(holder, value);
}

// A gadget is changed inside the caller's variant, which is why target is a non-const reference.
void BindableProperty::Set(QVariant &target, const QVariant &value) const
{
    if (!CanSet())
        FailNoSetter();
    Read(target); // the same type test as a read, before anything is converted
    QVariant converted;
    std::unique_ptr<Extensions::MVVM::V2::ObjectListModel> list;
    if (IsList()) {
        // The property's setter takes the list from a list model.
        if (!IsNull(value) && value.metaType() != _propertyType)
            FailCast(TypeName(value), _propertyType.name());
        // Null becomes an empty list. The model belongs to this function and is destroyed when it
        // returns, so the property's setter has to take what it needs during the write.
        list = _makeList(IsNull(value) ? QVariant(_propertyType) : value);
        converted = QVariant::fromValue(list.get());
    } else {
        converted = Convert(value);
    }
    const bool onObject = HoldsObject(target);
    const auto write = [&](const QVariant &stored) {
        return onObject ? _property.write(ObjectOf(target), stored)
                        : _property.writeOnGadget(target.data(), stored);
    };
    // Only a non-null object is read back afterwards; for a null one, null is the expected result.
    const bool object = !IsList() && HoldsObject(converted) && ObjectOf(converted) != nullptr;
    const QVariant previous = object ? Read(target) : QVariant();
    if (!write(converted))
        FailCast(TypeName(value), _property.typeName());
    // A property that keeps its object by shared ownership can only take an object that is
    // already shared; any other comes back as null. Put the old value back and say so.
    if (object) {
        const QVariant stored = Read(target);
        if (!HoldsObject(stored) || ObjectOf(stored) != ObjectOf(converted)) {
            write(previous);
            FailCast(TypeName(value), "a shared " + std::string(_property.typeName()));
        }
    }
}

QVariant BindableProperty::Read(const QVariant &source) const
{
    // A variant holding a null pointer counts as null as well, so ObjectOf(source) can be
    // dereferenced below.
    if (IsNull(source))
        FailNull(std::string("reading ") + _property.name());
    QVariant value;
    if (_declaringType->inherits(&QObject::staticMetaObject)) {
        if (!HoldsObject(source) || !IsOfType(ObjectOf(source)->metaObject(), *_declaringType))
            FailCast(TypeName(source), _declaringType->className());
        value = _property.read(ObjectOf(source));
    } else {
        // Pointers are refused because constData() would then give the address of the pointer, not
        // of the record.
        if (source.metaType().flags().testFlag(QMetaType::IsPointer)
            || !IsOfType(source.metaType().metaObject(), *_declaringType))
            FailCast(TypeName(source), _declaringType->className());
        value = _property.readOnGadget(source.constData());
    }
    if (IsOptional() && IsNull(value))
        return {};
    if (IsList()) {
        const auto *list = HoldsObject(value) ? qobject_cast<const Extensions::MVVM::V2::ObjectListModel *>(ObjectOf(value)) : nullptr;
        // A missing list model reads as an empty list of the declared type, so callers get a list
        // either way.
        return list != nullptr ? list->Value() : QVariant(_propertyType);
    }
    return value;
}

QVariant BindableProperty::Convert(const QVariant &value) const
{
    if (IsOptional()) {
        if (IsNull(value))
            return QVariant::fromValue(nullptr);
        // No conversion takes place: an optional int accepts the int 5 but refuses the double 5.0.
        if (value.metaType() == _optionalOf)
            return value;
        FailCast(TypeName(value), _optionalOf.name());
    }
    const QMetaType type = _propertyType;
    if (type == QMetaType::fromType<QVariant>())
        return value; // any object
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        if (IsNull(value))
            return QVariant(type);
        if (HoldsObject(value) && IsOfType(ObjectOf(value)->metaObject(), *type.metaObject())) {
            QObject *object = ObjectOf(value);
            // Wraps the same pointer again under the declared type, so an object of a derived
            // class is handed over as the property's own pointer type.
            return QVariant(type, &object);
        }
        FailCast(TypeName(value), type.name());
    }
    if (IsValueType(type)) {
        if (IsNull(value))
            FailNull(std::string("writing null to ") + _property.name());
        // Compared exactly, because QVariant could otherwise convert quietly: an int 5 is refused
        // for a double property.
        if (value.metaType() != type)
            FailCast(TypeName(value), type.name());
        return value;
    }
    // Texts, lists and records: null stores the empty value.
    if (IsNull(value))
        return QVariant(type);
    if (value.metaType() != type)
        FailCast(TypeName(value), type.name());
    return value;
}

void BindableProperty::FailNoSetter() const
{
    throw PropertyAccessError(PropertyAccessErrorKind::NotSupported,
                              "Property " + _name.toStdString() + " doesn't have a setter");
}

} // namespace Corvanel::Weather::Markup
