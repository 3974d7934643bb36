// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include <functional>
#include <memory>

namespace Corvanel::Weather::Services::Api {

// What the API uses of the preferences store: whether it is switched on (read once at start) and
// the setter of the current location (called on the UI thread only).
struct ApiPreferences {
    using AddressLocationModel = Models::Implementation::Geocoding::AddressLocationModel;

    std::function<bool()> UseBackendApi;
    std::function<void(std::shared_ptr<AddressLocationModel>)> SetCurrentLocation;

    // Over any store with UseBackendApi() and SetCurrentLocation(location); the store lives as
    // long as the program, so it is held strongly.
    template <typename Store>
    static ApiPreferences FromStore(std::shared_ptr<Store> store) {
        return {[store] { return static_cast<bool>(store->UseBackendApi()); },
                [store](std::shared_ptr<AddressLocationModel> location) {
                    store->SetCurrentLocation(std::move(location));
                }};
    }
};

} // namespace Corvanel::Weather::Services::Api
