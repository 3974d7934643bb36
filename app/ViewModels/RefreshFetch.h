// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Threading/Task.h"

#include <functional>
#include <memory>

namespace Corvanel::Weather::Stores {
class StatusStore;
class WeatherDataStore;
}

namespace Corvanel::Weather::ViewModels {

// What the pages use of the refresh service: start one fetch on the worker pool and return its
// task at once (the service's one-slot lock skips a fetch that finds another running).
using RefreshFetch = std::function<Platform::Task<void>()>;

// The weather pages' activation: a page shown while the store has no current conditions yet
// starts a fetch, unless a refresh is under way (its results are on their way). The check runs
// at the UI thread's next turn, after what the refresh service handed over before it (its
// loading flag, its results): at start-up the first window is shown while the first cycle
// runs, or while its results still wait behind the window's building, and a fetch then would
// only be skipped or fetch the same data again. Without a dispatcher the check runs at once.
// The fetch is not awaited or observed here (the refresh service logs its own outcome); a
// fetch that cannot start is dropped.
void FetchWhenShownWithoutData(std::shared_ptr<const Stores::WeatherDataStore> store,
                               std::shared_ptr<const Stores::StatusStore> status,
                               const std::shared_ptr<Extensions::MVVM::V2::IDispatcher> &dispatcher, RefreshFetch fetch);

} // namespace Corvanel::Weather::ViewModels
