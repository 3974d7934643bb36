// SPDX-License-Identifier: MIT
#include "app/Hosting/ServiceProvider.h"

#include <algorithm>
#include <exception>

namespace Corvanel::Weather::Hosting {

// Builds one slot per registration and indexes the slots by type and, where there is one, by class
// name. Look-ups end in Resolve(Slot &), which runs the factory on the first request, keeps the
// instance and appends the slot to the creation list. Dispose walks that list backwards, and
// look-ups begun after it throw ObjectDisposedError.
ServiceProvider::ServiceProvider(std::vector<ServiceRegistration> registrations)
{
    _slots.reserve(registrations.size());
    for (auto &registration : registrations) {
        auto slot = std::make_unique<Slot>(std::move(registration));
        _byType[slot->Registration.Type] = slot.get();
        if (!slot->Registration.ClassName.isEmpty())
            _byClassName.insert(slot->Registration.ClassName, slot.get());
        _slots.push_back(std::move(slot));
    }
}

ServiceProvider::~ServiceProvider()
{
    try {
        Dispose();
    } catch (...) {
        // A destructor cannot report it; Dispose called by the owner does.
    }
}

std::shared_ptr<QObject> ServiceProvider::GetServiceByClassName(const QString &className)
{
    ThrowIfDisposed();
    const auto found = _byClassName.constFind(className);
    if (found == _byClassName.constEnd())
        return nullptr;
    return Resolve(**found).AsQObject;
}

std::shared_ptr<IHostedService> ServiceProvider::GetHostedService(const HostedServiceRegistration &registration)
{
    ThrowIfDisposed();
    const auto found = _byType.find(registration.Type);
    if (found == _byType.end())
        return nullptr;
    return Resolve(*found->second).AsHosted;
}

std::shared_ptr<void> ServiceProvider::Resolve(std::type_index type, std::shared_ptr<QObject> *asQObject)
{
    ThrowIfDisposed();
    const auto found = _byType.find(type);
    if (found == _byType.end())
        return nullptr;
    const ServiceInstance instance = Resolve(*found->second);
    if (asQObject != nullptr)
        *asQObject = instance.AsQObject;
    // The pointer was erased from the registered type, so a caller has to cast it back to exactly
    // that type.
    return instance.Object;
}

ServiceInstance ServiceProvider::Resolve(Slot &slot)
{
    // One lock per registration: a factory may resolve other services, and another thread
    // asking for the same service waits for the first creation instead of making a second.
    std::lock_guard lock(slot.Mutex);
    if (!slot.Created) {
        // The mutex is recursive, so a factory that reaches its own service again on the same
        // thread gets here and throws instead of deadlocking.
        if (slot.Creating)
            throw std::logic_error("A circular dependency was found while creating '" + slot.Registration.TypeName.toStdString() + "'.");
        slot.Creating = true;
        try {
            slot.Instance = slot.Registration.Create(*this);
        } catch (...) {
            // Cleared so that a later request runs the factory again rather than reporting a
            // cycle.
            slot.Creating = false;
            throw;
        }
        slot.Creating = false;
        slot.Created = true;
        std::lock_guard createdLock(_createdMutex);
        // Appended after the factory returns, so dependencies come first: if A's factory asks for
        // B, the list is B, A and disposal runs A, then B.
        _created.push_back(&slot);
    }
    return slot.Instance;
}

void ServiceProvider::Dispose()
{
    // Set before the disposal steps run, so a step that asks for a service gets
    // ObjectDisposedError.
    if (_disposed.exchange(true))
        return;
    std::vector<Slot *> created;
    {
        std::lock_guard lock(_createdMutex);
        created.swap(_created);
    }
    std::exception_ptr firstFailure;
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        Slot &slot = **it;
        try {
            // Empty when the factory returned null. Instances are dropped only in the second loop,
            // so a step can still reach objects disposed before it.
            if (slot.Instance.Dispose)
                slot.Instance.Dispose();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    // Dropped in the same order, so an object never outlives what it was made from here.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        Slot &slot = **it;
        std::lock_guard lock(slot.Mutex);
        slot.Instance = {};
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void ServiceProvider::ThrowIfDisposed() const
{
    if (_disposed.load())
        throw ObjectDisposedError("Cannot access a disposed object: the service provider has been disposed.");
}

} // namespace Corvanel::Weather::Hosting
