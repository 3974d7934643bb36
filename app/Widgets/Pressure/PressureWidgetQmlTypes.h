// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Pressure/PressureWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct PressureWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::PressureWidgetViewModel)
    QML_NAMED_ELEMENT(PressureWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
