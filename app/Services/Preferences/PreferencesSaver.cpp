// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/PreferencesSaver.h"

#include "app/Services/Preferences/PreferencesPersistenceHelper.h"
#include "app/Stores/PreferencesStore.h"

#include <stdexcept>

namespace Corvanel::Weather::Services {

// Writes the paired preferences store through the persistence helper and passes the helper's
// result and exceptions on unchanged.
PreferencesSaver::PreferencesSaver(std::shared_ptr<Stores::PreferencesStore> store,
                                   std::shared_ptr<PreferencesPersistenceHelper> persistence)
    : _store(std::move(store)), _persistence(std::move(persistence))
{
}

bool PreferencesSaver::SavePreferences()
{
    // The constructor takes null pointers without complaint; they are refused here, before either
    // one is dereferenced.
    if (!_store || !_persistence)
        throw std::logic_error("The preferences saver has no store or no file.");
    return _persistence->SavePreferences(*_store);
}

} // namespace Corvanel::Weather::Services
