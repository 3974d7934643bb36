// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/Task.h"

namespace Corvanel::Weather::Hosting {

// A long-running service of the host. The host starts its services in registration order and
// stops them in reverse order; the token given to StopAsync carries the host's time limit.
class IHostedService
{
public:
    virtual ~IHostedService() = default;
    // Returns once the service is running (work of its own goes to its threads or the pool).
    virtual Corvanel::Platform::Task<void> StartAsync(Corvanel::Platform::CancellationToken cancellationToken) = 0;
    // Ends the service's work; the task completes when its threads have ended.
    virtual Corvanel::Platform::Task<void> StopAsync(Corvanel::Platform::CancellationToken cancellationToken) = 0;
};

} // namespace Corvanel::Weather::Hosting
