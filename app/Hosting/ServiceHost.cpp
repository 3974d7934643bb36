// SPDX-License-Identifier: MIT
#include "app/Hosting/ServiceHost.h"

#include "platform/Threading/CancellationTokenSource.h"

#include <exception>
#include <stdexcept>

namespace Corvanel::Weather::Hosting {

using Corvanel::Platform::CancellationToken;

// Runs hosted services on top of a container built from the collection's registrations. Start
// resolves and starts them one at a time and records each success; Stop takes that record and
// works through it backwards; Dispose tears down the container. Stop has to come before Dispose,
// because it throws once the container is disposed.
ServiceHost::ServiceHost(const ServiceCollection &services)
    : _services(std::make_shared<ServiceProvider>(services.Registrations()))
    , _hostedRegistrations(services.HostedServices())
{
}

ServiceHost::~ServiceHost() = default;

void ServiceHost::Start()
{
    for (const auto &registration : _hostedRegistrations) {
        std::shared_ptr<IHostedService> service = _services->GetHostedService(registration);
        if (!service)
            throw std::runtime_error("The hosted service '" + registration.TypeName.toStdString() + "' has not been registered.");
        service->StartAsync(CancellationToken()).Get();
        std::lock_guard lock(_mutex);
        // Recorded only after its start completed, so Stop passes over a service whose start
        // threw.
        _started.push_back(std::move(service));
    }
}

void ServiceHost::Stop(std::chrono::milliseconds limit)
{
    if (_services->IsDisposed())
        throw ObjectDisposedError("Cannot access a disposed object: the host has been disposed.");
    std::vector<std::shared_ptr<IHostedService>> started;
    {
        std::lock_guard lock(_mutex);
        started.swap(_started);
    }
    // One deadline for all: with a limit of 5 s, a first stop that takes 3 s leaves 2 s for the
    // rest.
    const CancellationToken token = CancellationToken().WithTimeout(limit);
    std::exception_ptr firstFailure;
    bool timedOut = false;
    for (auto it = started.rbegin(); it != started.rend(); ++it) {
        try {
            auto stopping = (*it)->StopAsync(token);
            if (!stopping.Wait(token)) {
                // The loop goes on, so the remaining services are still asked to stop, with the
                // expired token.
                timedOut = true;
                stopping.Abandon();
                continue;
            }
            stopping.Get();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    // A failure outranks the timeout when both occurred.
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (timedOut)
        throw std::runtime_error("The host's services did not stop within the time limit.");
}

void ServiceHost::Dispose()
{
    _services->Dispose();
}

bool ServiceHost::IsDisposed() const
{
    return _services->IsDisposed();
}

} // namespace Corvanel::Weather::Hosting
