// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/Task.h"

#include <functional>

namespace Corvanel::Weather::Stores {
class WeatherDataStore;
}

namespace Corvanel::Weather::ViewModels {

// What the pages use of the refresh service: start one fetch on the worker pool and return its
// task at once (the service's one-slot lock skips a fetch that finds another running).
using RefreshFetch = std::function<Platform::Task<void>()>;

// The weather pages' activation: a page shown while the store has no current conditions yet
// starts a fetch. Not awaited and not observed here (the refresh service logs its own outcome);
// a fetch that cannot start is dropped.
void FetchWhenShownWithoutData(const Stores::WeatherDataStore &store, const RefreshFetch &fetch);

} // namespace Corvanel::Weather::ViewModels
