// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Temperature/TemperatureWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct TemperatureWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::TemperatureWidgetViewModel)
    QML_NAMED_ELEMENT(TemperatureWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
