// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IHostedService.h"
#include "app/Hosting/ServiceCollection.h"
#include "app/Hosting/ServiceProvider.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvanel::Weather::Hosting {

// The service host: its container and its hosted services.
class ServiceHost final
{
public:
    explicit ServiceHost(const ServiceCollection &services);
    ~ServiceHost();

    ServiceHost(const ServiceHost &) = delete;
    ServiceHost &operator=(const ServiceHost &) = delete;

    ServiceProvider &Services() { return *_services; }
    std::shared_ptr<ServiceProvider> ServicesPointer() const { return _services; }

    // Creates every hosted service and starts it, in registration order, waiting for each start.
    // A failing start is rethrown; the services started before it stay started.
    void Start();

    // Stops the started services in reverse order under one shared time limit and waits for
    // them. Throws the first failure, or std::runtime_error when the limit passed first.
    void Stop(std::chrono::milliseconds limit);

    // Disposes the container with every object in it; later calls do nothing.
    void Dispose();
    bool IsDisposed() const;

private:
    std::shared_ptr<ServiceProvider> _services;
    std::vector<HostedServiceRegistration> _hostedRegistrations;
    std::mutex _mutex;
    std::vector<std::shared_ptr<IHostedService>> _started;
};

} // namespace Corvanel::Weather::Hosting
