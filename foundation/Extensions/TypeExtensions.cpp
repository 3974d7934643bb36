// SPDX-License-Identifier: MIT
#include "foundation/Extensions/TypeExtensions.h"

#include "foundation/Models/ObservableCollectionBase.h"

#include <stdexcept>

namespace Corvanel::Extensions::V2 {

// Looks up properties in a Qt meta-object and tests an object's run-time type. Both property
// methods leave out the indices below QObject's own property count, which works because a
// meta-object numbers inherited properties first.
std::optional<QMetaProperty> TypeExtensions::GetPropertyExtended(const QMetaObject& type,
                                                                 const QString& propertyName)
{
    if (propertyName.isNull())
        throw std::invalid_argument("propertyName");
    const int index = type.indexOfProperty(propertyName.toUtf8().constData());
    // An unknown name gives -1, which is also below the bound, so one test covers both "not found"
    // and objectName.
    if (index < QObject::staticMetaObject.propertyCount())
        return std::nullopt;
    return type.property(index);
}

QList<QMetaProperty> TypeExtensions::GetProperties(const QMetaObject& type)
{
    QList<QMetaProperty> properties;
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i)
        properties.append(type.property(i));
    return properties;
}

bool TypeExtensions::IsObservableCollection(const QObject* object)
{
    // A null object casts to null and therefore answers false.
    const auto* collection = qobject_cast<const MVVM::V2::ObservableCollectionBase*>(object);
    return collection != nullptr && collection->IsPlainObservableCollection();
}

} // namespace Corvanel::Extensions::V2
