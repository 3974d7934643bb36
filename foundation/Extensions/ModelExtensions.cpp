// SPDX-License-Identifier: MIT
#include "foundation/Extensions/ModelExtensions.h"

#include "foundation/Models/ObservableCollectionBase.h"

#include <QMetaProperty>
#include <QVariantHash>
#include <QVariantMap>

namespace Corvanel::Extensions::V2 {

using MVVM::V2::ObservableCollectionBase;

// Walks the source's meta-object and writes each value to the destination property of the same
// name, so the two objects may be of different classes. Properties without a counterpart are
// passed over. Observable collections are replaced by a copy, which keeps later additions on one
// side from showing on the other.
void ModelExtensions::MapProperties(const QObject* source, QObject* destination)
{
    if (source == nullptr || destination == nullptr)
        return;
    const QMetaObject* type = source->metaObject();
    const QMetaObject* destinationType = destination->metaObject();
    // objectName belongs to QObject, not to the model.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!property.isWritable())
            continue;
        const int target = destinationType->indexOfProperty(property.name());
        if (target < 0)
            continue;
        const QVariant value = property.read(source);
        // QVariant::isNull does not see a null QString inside: a missing text is skipped too.
        if (!value.isValid() || value.isNull()
            || (value.metaType() == QMetaType::fromType<QString>() && value.toString().isNull()))
            continue;
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            QObject* object = value.value<QObject*>();
            if (object == nullptr)
                continue;
            // Must come before the general write below, which would hand the destination the very
            // same collection.
            if (auto* collection = qobject_cast<ObservableCollectionBase*>(object)) {
                // Held until the destination has taken its own reference.
                const std::shared_ptr<ObservableCollectionBase> copy = collection->MapCopy();
                // Passed as a base-class pointer, the type under which the variant stores it. The
                // local reference goes at the end of this block, so from then on the copy lives
                // only through what the destination holds.
                destinationType->property(target).write(
                    destination, QVariant::fromValue(static_cast<ObservableCollectionBase*>(copy.get())));
                continue;
            }
        }
        if (value.metaType() == QMetaType::fromType<QVariantMap>()
            || value.metaType() == QMetaType::fromType<QVariantHash>())
            continue;
        // The write converts the value to the target's type where Qt can; otherwise it returns
        // false and the property keeps its value.
        destinationType->property(target).write(destination, value);
    }
}

} // namespace Corvanel::Extensions::V2
