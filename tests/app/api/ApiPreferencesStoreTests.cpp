// SPDX-License-Identifier: MIT
#include "ApiTestSupport.h"

#include "app/Stores/PreferencesStore.h"

#include <gtest/gtest.h>

using namespace ApiTests;

// Checks that ApiPreferences reads and writes through to the real PreferencesStore.
TEST(ApiPreferences, ReadsAndSetsTheProgramsStore) {
    auto store = std::make_shared<Corvanel::Weather::Stores::PreferencesStore>(
        Corvanel::Weather::Stores::PreferencesStore::Dependencies{});
    // Made before the store changes, so the second read proves that the value is looked up anew
    // and not captured here.
    const auto preferences = Corvanel::Weather::Services::Api::ApiPreferences::FromStore(store);
    EXPECT_FALSE(preferences.UseBackendApi());
    store->SetUseBackendApi(true);
    EXPECT_TRUE(preferences.UseBackendApi());

    const auto place = Place("Ottawa", "Ontario", "45.42", "-75.69");
    preferences.SetCurrentLocation(place);
    // Shared pointers compare by address, so this expects the same object.
    EXPECT_EQ(store->CurrentLocation(), place);
}
