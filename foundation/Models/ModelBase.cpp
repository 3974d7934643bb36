// SPDX-License-Identifier: MIT
#include "foundation/Models/ModelBase.h"

#include "foundation/Extensions/CollectionExtensions.h"
#include "foundation/Extensions/TypeExtensions.h"
#include "foundation/Models/ObjectListModel.h"
#include "foundation/Models/ObservableCollectionBase.h"
#include "foundation/Models/SubscriptionItem.h"

#include <QMetaMethod>
#include <QPointer>

#include <stdexcept>

namespace Corvanel::Extensions::MVVM::V2 {

using ::Corvanel::Extensions::V2::CollectionExtensions;
using ::Corvanel::Extensions::V2::TypeExtensions;

namespace {

// Announces property changes and serves named subscriptions, checking names against the
// meta-object. UpdateProperty drops unknown names and passes the rest to OnPropertyChanged, which
// emits PropertyChanged, then the property's notify signal, then serves the subscriptions and last
// calls onChanged. Subscribe, ClearSubscriptions and ProcessSubscriptions share the _subscriptions
// list. Subscribing to a collection property also connects to the collection, whose changes come
// back as UpdateProperty of that property.
[[noreturn]] void ThrowPropertyNotFound(const QString& propertyName, const QMetaObject& type)
{
    const QString message = QStringLiteral("Property \"%1\" could not be found for type \"%2\"!")
                                .arg(propertyName, QString::fromLatin1(type.className()));
    throw std::runtime_error(message.toStdString());
}

bool IsCollectionType(const QMetaProperty& property)
{
    // The meta-object is null for a plain type such as int, so that is tested before inherits.
    const QMetaObject* type = property.metaType().metaObject();
    return type != nullptr && type->inherits(&ObservableCollectionBase::staticMetaObject);
}

// Subscribes every property of the items that just arrived in a watched collection, so a
// change inside an item re-announces the collection property of the parent.
void SubscribeCollectionChildren(bool elementsAreSubscribable, const QVariantList& newItems,
                                 const std::function<void()>& onParentCollectionChangedAction)
{
    if (newItems.isEmpty() || !elementsAreSubscribable)
        return;
    const SubscriptionCallback callback = [onParentCollectionChangedAction](const QVariant&) {
        onParentCollectionChangedAction();
    };
    for (const QVariant& item : newItems) {
        QObject* object = item.value<QObject*>();
        // ISubscribe is not a QObject, so a dynamic_cast has to cross from one base to the other.
        // A null object also gives null and is skipped.
        auto* subscriber = dynamic_cast<ISubscribe*>(object);
        if (subscriber == nullptr)
            continue;
        // These subscriptions have no owner, so clearing by an owner id leaves them in place.
        for (const QMetaProperty& property : TypeExtensions::GetProperties(*object->metaObject()))
            subscriber->Subscribe(QString::fromLatin1(property.name()), callback);
    }
}

} // namespace

ModelBase::ModelBase() : _identifier(QUuid::createUuid()) {}

ModelBase::~ModelBase() = default;

QString ModelBase::ToString() const
{
    return _identifier.toString(QUuid::WithoutBraces);
}

void ModelBase::UpdateProperty(const QString& propertyName, const std::function<void()>& onChanged)
{
    // GetPropertyExtended excludes objectName, so that name is ignored too. A null name throws
    // instead of being ignored.
    if (!TypeExtensions::GetPropertyExtended(*metaObject(), propertyName))
        return;
    OnPropertyChanged(propertyName, onChanged);
}

void ModelBase::OnPropertyChanged(const QString& propertyName, const std::function<void()>& onChanged)
{
    // NotifyOfChange stores the value before it announces, so handlers that call the getter
    // already see the new one.
    Q_EMIT PropertyChanged(this, propertyName);
    // The property's own signal lets QML bindings follow.
    const int index = metaObject()->indexOfProperty(propertyName.toUtf8().constData());
    // A direct call skips the name test of UpdateProperty, so the index can be -1 here.
    if (index >= 0) {
        const QMetaProperty property = metaObject()->property(index);
        // A CONSTANT property such as Identifier has no notify signal. The invoke passes no
        // arguments, so the signal must be callable without any.
        if (property.hasNotifySignal())
            property.notifySignal().invoke(this, Qt::DirectConnection);
    }
    ProcessSubscriptions(propertyName);
    if (onChanged)
        onChanged();
}

QVariant ModelBase::PropertyValue(const QString& propertyName) const
{
    const auto property = TypeExtensions::GetPropertyExtended(*metaObject(), propertyName);
    if (!property)
        return {};
    QVariant value = property->read(this);
    // A list property reads as a pointer to its ObjectListModel, which is replaced by the list it
    // holds. Other QObject pointers, null included, are returned as read.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        if (const auto* list = qobject_cast<const ObjectListModel*>(value.value<QObject*>()))
            return list->Value();
    return value;
}

void ModelBase::Subscribe(const QString& propertyName, SubscriptionCallback onChanged,
                          std::optional<QUuid> ownerId)
{
    const auto property = TypeExtensions::GetPropertyExtended(*metaObject(), propertyName);
    // Unlike UpdateProperty, an unknown name throws here, before anything is stored.
    if (!property)
        ThrowPropertyNotFound(propertyName, *metaObject());
    _subscriptions.push_back(
        std::make_shared<SubscriptionItem>(propertyName, std::move(onChanged), ownerId));
    // This looks at the declared type, so it also holds while the property's collection is still
    // null.
    if (IsCollectionType(*property))
        SubscribeCollection(propertyName);
}

void ModelBase::SubscribeCollection(const QString& propertyName)
{
    // Takes the collection the property holds at this moment; without one, no connection is made.
    auto* collection = qobject_cast<ObservableCollectionBase*>(PropertyValue(propertyName).value<QObject*>());
    if (collection == nullptr)
        return;
    // The connection lives in this model's context, and the items' callbacks hold the model
    // weakly: once the model is gone nothing is announced.
    QPointer<ModelBase> self(this);
    // The raw collection pointer can be captured because Qt drops the connection when the sender
    // is destroyed.
    connect(collection, &ObservableCollectionBase::CollectionChanged, this,
            [self, collection, propertyName](const CollectionChangedEventArgs& e) {
                if (!self)
                    return;
                // New items are subscribed before the parent is announced. A change with empty
                // NewItems only announces.
                SubscribeCollectionChildren(collection->ElementsAreSubscribable(), e.NewItems,
                                            [self, propertyName] {
                                                if (self)
                                                    self->UpdateProperty(propertyName);
                                            });
                self->UpdateProperty(propertyName);
            });
}

void ModelBase::ClearSubscriptions(const QString& propertyName, std::optional<QUuid> ownerId)
{
    // A null or empty name clears everything, and ownerId is then not considered.
    if (propertyName.isEmpty()) {
        ClearSubscriptions();
        return;
    }
    std::vector<std::shared_ptr<ISubscriptionItem>> matches;
    for (const auto& item : _subscriptions) {
        if (item->Name() != propertyName)
            continue;
        // With an ownerId given, an item without an owner compares unequal and stays.
        if (ownerId && item->OwnerId() != ownerId)
            continue;
        matches.push_back(item);
    }
    // Matches are collected first because erasing inside the loop would invalidate its iterators.
    CollectionExtensions::RemoveRange(_subscriptions, matches);
}

void ModelBase::ClearSubscriptions()
{
    _subscriptions.clear();
}

void ModelBase::ProcessSubscriptions(const QString& propertyName)
{
    // Callbacks may subscribe or clear while they run, which would invalidate a loop over
    // _subscriptions. The copied pointers keep the items alive, so one cleared by an earlier
    // callback is still called in this round.
    std::vector<std::shared_ptr<ISubscriptionItem>> snapshot;
    for (const auto& item : _subscriptions) {
        if (item->Name() == propertyName)
            snapshot.push_back(item);
    }
    for (const auto& item : snapshot) {
        // Copied: a callback may clear its own subscription.
        const SubscriptionCallback action = item->OnChangedAction();
        // The value is read again for each callback: if an earlier one changed the property, later
        // ones receive the newer value.
        if (action)
            action(PropertyValue(propertyName));
    }
}

} // namespace Corvanel::Extensions::MVVM::V2
