// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IServiceProvider.h"
#include "app/Hosting/ServiceRegistration.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Corvanel::Weather::Hosting {

// Thrown when a service is asked of a container that has been disposed.
class ObjectDisposedError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The container built from a ServiceCollection. It creates each registered object on its first
// request (from any thread; a factory may ask for further services), owns them all, and
// disposes them in the reverse order of their creation.
class ServiceProvider final : public IServiceProvider, public std::enable_shared_from_this<ServiceProvider>
{
public:
    explicit ServiceProvider(std::vector<ServiceRegistration> registrations);
    ~ServiceProvider();

    ServiceProvider(const ServiceProvider &) = delete;
    ServiceProvider &operator=(const ServiceProvider &) = delete;

    using IServiceProvider::GetService;
    std::shared_ptr<void> GetService(std::type_index type) override { return Resolve(type, nullptr); }

    // The same, failing with std::runtime_error when T is not registered.
    template <typename T>
    std::shared_ptr<T> GetRequiredService()
    {
        auto service = GetService<T>();
        if (!service)
            throw std::runtime_error("No service for type '" + std::string(typeid(T).name()) + "' has been registered.");
        return service;
    }

    std::shared_ptr<QObject> GetServiceByClassName(const QString &className) override;

    // The hosted-service face of the single instance of a hosted registration, or none.
    std::shared_ptr<IHostedService> GetHostedService(const HostedServiceRegistration &registration);

    // Disposes every created object, newest first, and drops them; the first failure of a
    // disposal is rethrown after all have run. Later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return _disposed.load(); }

private:
    struct Slot {
        // Spelled out: clang 14 (the fuzz builds) has no parenthesised aggregate initialisation.
        explicit Slot(ServiceRegistration registration) : Registration(std::move(registration)) {}
        ServiceRegistration Registration;
        std::recursive_mutex Mutex;
        bool Creating = false;
        bool Created = false;
        ServiceInstance Instance;
    };

    std::shared_ptr<void> Resolve(std::type_index type, std::shared_ptr<QObject> *asQObject);
    ServiceInstance Resolve(Slot &slot);
    void ThrowIfDisposed() const;

    std::vector<std::unique_ptr<Slot>> _slots;
    std::unordered_map<std::type_index, Slot *> _byType;
    QHash<QString, Slot *> _byClassName;
    std::mutex _createdMutex;
    std::vector<Slot *> _created;
    std::atomic<bool> _disposed = false;
};

} // namespace Corvanel::Weather::Hosting
