// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/SunMoon/SunMoonWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct SunMoonWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::SunMoonWidgetViewModel)
    QML_NAMED_ELEMENT(SunMoonWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
