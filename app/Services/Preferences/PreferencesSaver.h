// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IPreferencesSaver.h"

#include <memory>

namespace Corvanel::Weather::Stores {
class PreferencesStore;
}

namespace Corvanel::Weather::Services {

class PreferencesPersistenceHelper;

// What the exit and clean-up sequences call: the store written through the preferences file.
class PreferencesSaver final : public Hosting::IPreferencesSaver
{
public:
    PreferencesSaver(std::shared_ptr<Stores::PreferencesStore> store,
                     std::shared_ptr<PreferencesPersistenceHelper> persistence);

    // False for an input/output failure; PreferencesSaveError for a refused access or a key
    // that cannot be protected.
    bool SavePreferences() override;

private:
    std::shared_ptr<Stores::PreferencesStore> _store;
    std::shared_ptr<PreferencesPersistenceHelper> _persistence;
};

} // namespace Corvanel::Weather::Services
