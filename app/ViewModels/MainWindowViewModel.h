// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/ViewModels/Base/ViewModelBase.h"

#include <memory>

namespace Corvanel::Weather::ViewModels {

// The main window's own view model: the preferences for the window's settings, set by the window.
class MainWindowViewModel : public Corvanel::Weather::ViewModels::ViewModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(std::shared_ptr<Stores::PreferencesStore>, Corvanel::Weather::Stores::PreferencesStore*, PreferencesStore)

public:
    MainWindowViewModel() = default;
};

} // namespace Corvanel::Weather::ViewModels
