// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IModelBase.h"
#include "foundation/Models/ObservableProperty.h"
#include "foundation/Models/PropertyDescriptor.h"
#include "foundation/Models/ValueEquality.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Corvanel::Extensions::MVVM::V2 {

class ISubscriptionItem;

// Base of every observable object. Properties are declared with TAVELO_PROPERTY, so the
// meta-object is the class's property table: announcements and subscriptions look names up
// there. Models are held by shared_ptr (or owned by the container) and get no QObject parent.
class ModelBase : public QObject, public IModelBase, public std::enable_shared_from_this<ModelBase>
{
    Q_OBJECT
    Q_PROPERTY(QUuid Identifier READ Identifier CONSTANT FINAL)
    TAVELO_OVERRIDABLE_PROPERTY_CUSTOM(bool, IsActive, false)

public:
    ~ModelBase() override;

    QUuid Identifier() const override { return _identifier; }
    bool IsActive() const override { return m_IsActive; }
    void SetIsActive(bool value) override { NotifyOfChange(IsActiveProperty, value, m_IsActive); }

    // The identifier as 36 lower-case characters with hyphens.
    QString ToString() const;

    // The notifying setter: stores and announces newValue unless it is not null and equal to
    // the stored value; a null value is stored and announced every time.
    template <typename T>
    void NotifyOfChange(const QString& propertyName, std::type_identity_t<T> newValue,
                        T& valueReference, const std::function<void()>& onChanged = {})
    {
        if (!IsNullValue(newValue) && ValuesEqual<T>(newValue, valueReference))
            return;
        valueReference = std::move(newValue);
        UpdateProperty(propertyName, onChanged);
    }

    template <typename T>
    void NotifyOfChange(const PropertyDescriptor<T>& property, std::type_identity_t<T> newValue,
                        T& valueReference, const std::function<void()>& onChanged = {})
    {
        NotifyOfChange<T>(property.PropertyName(), std::move(newValue), valueReference, onChanged);
    }

    // A list property's field: a list is never null and a new list is always a change, so its
    // rows show it before it is announced.
    template <typename T>
    void NotifyOfChange(const PropertyDescriptor<std::vector<std::shared_ptr<T>>>& property,
                        std::vector<std::shared_ptr<T>> newValue, ObjectList<T>& valueReference,
                        const std::function<void()>& onChanged = {})
    {
        valueReference.Reset(std::move(newValue));
        UpdateProperty(property.PropertyName(), onChanged);
    }

    // Announces a change of a property of this type; an unknown name announces nothing.
    void UpdateProperty(const QString& propertyName,
                        const std::function<void()>& onChanged = {}) override;
    template <typename T>
    void UpdateProperty(const PropertyDescriptor<T>& property,
                        const std::function<void()>& onChanged = {})
    {
        UpdateProperty(property.PropertyName(), onChanged);
    }

    void Subscribe(const QString& propertyName, SubscriptionCallback onChanged,
                   std::optional<QUuid> ownerId = std::nullopt) override;
    template <typename T>
    void Subscribe(const PropertyDescriptor<T>& property, SubscriptionCallback onChanged,
                   std::optional<QUuid> ownerId = std::nullopt)
    {
        Subscribe(property.PropertyName(), std::move(onChanged), ownerId);
    }

    void ClearSubscriptions(const QString& propertyName,
                            std::optional<QUuid> ownerId = std::nullopt) override;
    template <typename T>
    void ClearSubscriptions(const PropertyDescriptor<T>& property,
                            std::optional<QUuid> ownerId = std::nullopt)
    {
        ClearSubscriptions(property.PropertyName(), ownerId);
    }
    void ClearSubscriptions() override;

    // The property's current value through its getter, untyped; invalid for an unknown name. A
    // list property gives its list, not its list model.
    QVariant PropertyValue(const QString& propertyName) const;

Q_SIGNALS:
    // Raised before the named subscriptions are served, together with <Name>Changed.
    void PropertyChanged(QObject* sender, const QString& propertyName);

protected:
    ModelBase();

    // The announcement itself, without the existence test of UpdateProperty.
    void OnPropertyChanged(const QString& propertyName, const std::function<void()>& onChanged = {});

private:
    void SubscribeCollection(const QString& propertyName);
    void ProcessSubscriptions(const QString& propertyName);

    std::vector<std::shared_ptr<ISubscriptionItem>> _subscriptions;
    QUuid _identifier;
};

} // namespace Corvanel::Extensions::MVVM::V2
