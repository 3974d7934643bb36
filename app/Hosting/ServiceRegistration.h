// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

class QObject;

namespace Corvanel::Weather::Hosting {

class ServiceProvider;
class IHostedService;

// One object the container made: the object (as the registered type), its QObject face for
// look-ups by class name, and what to run when the container is disposed.
struct ServiceInstance {
    std::shared_ptr<void> Object;
    std::shared_ptr<QObject> AsQObject;
    std::shared_ptr<IHostedService> AsHosted;
    std::function<void()> Dispose;
};

// One single-instance registration: the key type, the meta-object class name of a QObject
// service (empty otherwise) and the factory, run on the first request.
struct ServiceRegistration {
    std::type_index Type;
    QString TypeName;
    QString ClassName;
    std::function<ServiceInstance(ServiceProvider &)> Create;
};

// A hosted service of the host, resolved from the container when the host starts.
struct HostedServiceRegistration {
    std::type_index Type;
    QString TypeName;
};

} // namespace Corvanel::Weather::Hosting
