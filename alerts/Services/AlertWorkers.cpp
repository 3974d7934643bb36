// SPDX-License-Identifier: MIT
#include "alerts/Services/AlertWorkers.h"

#include <chrono>

namespace Corvanel::Weather::Services {

std::shared_ptr<Platform::WorkerPool> AlertWorkers()
{
    // Leaked on purpose: destroying it at exit would race with queries still running.
    static const auto *const pool = new std::shared_ptr<Platform::WorkerPool>(
        std::make_shared<Platform::WorkerPool>(Platform::WorkerPool::OnDemand{std::chrono::seconds(10)}));
    return *pool;
}

} // namespace Corvanel::Weather::Services
