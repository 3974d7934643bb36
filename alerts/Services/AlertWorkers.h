// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/WorkerPool.h"

#include <memory>

namespace Corvanel::Weather::Services {

// The worker threads on which the alert stack runs its parallel queries: created at first use
// (thread-safe), never shut down, so a query in flight at exit never loses its thread. Eight
// threads let two combined queries (four requests each) run at once; more calls queue.
std::shared_ptr<Platform::WorkerPool> AlertWorkers();

} // namespace Corvanel::Weather::Services
