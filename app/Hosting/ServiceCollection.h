// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IDisposable.h"
#include "app/Hosting/IHostedService.h"
#include "app/Hosting/ServiceRegistration.h"

#include <QObject>

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Corvanel::Weather::Hosting {

// The registrations of the container, in order. Every registration is a single instance for the
// whole run, created on its first request; a later registration of the same type replaces the
// earlier one for look-ups.
class ServiceCollection
{
public:
    // TService is the key; the factory makes a TImpl (TService itself or a class derived from it).
    template <typename TService, typename TImpl = TService, typename Factory>
        requires std::derived_from<TImpl, TService> || std::same_as<TImpl, TService>
    ServiceCollection &AddSingleton(Factory factory)
    {
        return AddSingleton<TService, TImpl>(std::move(factory), [](TImpl &object) { DisposeIfDisposable(object); });
    }

    // The same with a disposal step of the caller's choosing (for types that are no IDisposable).
    template <typename TService, typename TImpl = TService, typename Factory, typename Disposer>
    ServiceCollection &AddSingleton(Factory factory, Disposer disposer)
    {
        ServiceRegistration registration{typeid(TService), QString::fromLatin1(typeid(TService).name()), ClassNameOf<TService>(), {}};
        registration.Create = [factory = std::move(factory), disposer = std::move(disposer)](ServiceProvider &provider) {
            std::shared_ptr<TImpl> object = factory(provider);
            ServiceInstance instance;
            std::shared_ptr<TService> service = object;
            instance.Object = std::static_pointer_cast<void>(service);
            if constexpr (std::is_base_of_v<QObject, TImpl>)
                instance.AsQObject = object;
            if constexpr (std::is_base_of_v<IHostedService, TImpl>)
                instance.AsHosted = object;
            if (object)
                instance.Dispose = [raw = object.get(), disposer] { disposer(*raw); };
            return instance;
        };
        _registrations.push_back(std::move(registration));
        return *this;
    }

    // An object made outside the container; the container disposes it all the same.
    template <typename TService>
    ServiceCollection &AddSingletonInstance(std::shared_ptr<TService> instance)
    {
        return AddSingleton<TService>([instance](ServiceProvider &) { return instance; });
    }

    // Marks an already registered service as hosted: started with the host, in this order.
    template <typename TService>
        requires std::derived_from<TService, IHostedService>
    ServiceCollection &AddHostedService()
    {
        _hosted.push_back({typeid(TService), QString::fromLatin1(typeid(TService).name())});
        return *this;
    }

    // Registers TService with the factory and marks it as hosted.
    template <typename TService, typename Factory>
        requires std::derived_from<TService, IHostedService>
    ServiceCollection &AddHostedService(Factory factory)
    {
        AddSingleton<TService>(std::move(factory));
        return AddHostedService<TService>();
    }

    const std::vector<ServiceRegistration> &Registrations() const { return _registrations; }
    const std::vector<HostedServiceRegistration> &HostedServices() const { return _hosted; }

private:
    template <typename T>
    static QString ClassNameOf()
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return QString::fromLatin1(T::staticMetaObject.className());
        else
            return {};
    }

    template <typename T>
    static void DisposeIfDisposable(T &object)
    {
        if constexpr (std::is_base_of_v<IDisposable, T>)
            static_cast<IDisposable &>(object).Dispose();
        else if constexpr (std::is_polymorphic_v<T>) {
            if (auto *disposable = dynamic_cast<IDisposable *>(&object))
                disposable->Dispose();
        }
    }

    std::vector<ServiceRegistration> _registrations;
    std::vector<HostedServiceRegistration> _hosted;
};

} // namespace Corvanel::Weather::Hosting
