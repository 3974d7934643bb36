// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/Task.h"

#include <functional>

namespace Corvanel::Weather::ViewModels {

// What the pages use of the refresh service: start one fetch on the worker pool and return its
// task at once (the service's one-slot lock skips a fetch that finds another running).
using RefreshFetch = std::function<Platform::Task<void>()>;

} // namespace Corvanel::Weather::ViewModels
