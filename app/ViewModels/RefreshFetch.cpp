// SPDX-License-Identifier: MIT
#include "app/ViewModels/RefreshFetch.h"

#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include <utility>

namespace Corvanel::Weather::ViewModels {

// Packs the test and the fetch into one closure that owns what it uses, since it may run after
// this call has returned, then posts it or runs it in place.
void FetchWhenShownWithoutData(std::shared_ptr<const Stores::WeatherDataStore> store,
                               std::shared_ptr<const Stores::StatusStore> status,
                               const std::shared_ptr<Extensions::MVVM::V2::IDispatcher> &dispatcher, RefreshFetch fetch)
{
    auto check = [store = std::move(store), status = std::move(status), fetch = std::move(fetch)] {
        // A null status counts as not loading, so only the store decides then.
        if (store->CurrentForecast() || (status && status->IsLoading()))
            return;
        try {
            Platform::Task<void> started = fetch();
            // The handler keeps its own copy of the task, as the local one ends with this block.
            started.OnCompleted([started] { (void)started.Exception(); });
        } catch (...) {
        }
    };
    if (!dispatcher) {
        check();
        return;
    }
    try {
        dispatcher->Post(std::move(check));
    } catch (...) {
    }
}

} // namespace Corvanel::Weather::ViewModels
