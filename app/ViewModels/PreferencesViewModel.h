// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/ViewModels/Base/ViewModelBase.h"

#include <memory>

namespace Corvanel::Weather::ViewModels {

// The preferences page's view model: the shared store and nothing else.
class PreferencesViewModel : public Corvanel::Weather::ViewModels::ViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(Corvanel::Weather::Stores::PreferencesStore* Preferences READ qmlPreferences CONSTANT FINAL)

public:
    explicit PreferencesViewModel(std::shared_ptr<Stores::PreferencesStore> preferences);

    const std::shared_ptr<Stores::PreferencesStore> &Preferences() const { return _preferences; }

private:
    // Bindings get a bare pointer that owns nothing; the shared_ptr below keeps the store alive
    // for as long as this view model exists.
    Stores::PreferencesStore *qmlPreferences() const { return _preferences.get(); }

    // Set only in the constructor, as the CONSTANT property requires: bindings would not notice a
    // later swap.
    std::shared_ptr<Stores::PreferencesStore> _preferences;
};

} // namespace Corvanel::Weather::ViewModels
