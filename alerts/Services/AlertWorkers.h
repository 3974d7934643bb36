// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/WorkerPool.h"

#include <memory>

namespace Corvanel::Weather::Services {

// The worker threads on which the alert stack runs its parallel queries: created at first use
// (thread-safe), never shut down, so a query in flight at exit never loses its thread. Threads
// are made on demand, so the services of one call are asked at once whatever other calls are
// doing, and a call made on one of these threads never waits for a free one. Each query is
// bounded by its client's time-out, which bounds the threads in use; an idle one ends soon.
std::shared_ptr<Platform::WorkerPool> AlertWorkers();

} // namespace Corvanel::Weather::Services
