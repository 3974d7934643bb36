// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Base/ViewModelBase.h"

namespace Corvanel::Weather::ViewModels {

// The "ABOUT" page's view model; the page reads nothing from it.
class WhatsNewViewModel : public Corvanel::Weather::ViewModels::ViewModelBase
{
    Q_OBJECT

public:
    WhatsNewViewModel() = default;
};

} // namespace Corvanel::Weather::ViewModels
