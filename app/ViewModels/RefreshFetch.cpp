// SPDX-License-Identifier: MIT
#include "app/ViewModels/RefreshFetch.h"

#include "app/Stores/WeatherDataStore.h"

namespace Corvanel::Weather::ViewModels {

void FetchWhenShownWithoutData(const Stores::WeatherDataStore &store, const RefreshFetch &fetch)
{
    if (store.CurrentForecast())
        return;
    try {
        Platform::Task<void> started = fetch();
        started.OnCompleted([started] { (void)started.Exception(); });
    } catch (...) {
    }
}

} // namespace Corvanel::Weather::ViewModels
