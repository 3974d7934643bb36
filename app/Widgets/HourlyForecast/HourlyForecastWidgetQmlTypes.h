// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/HourlyForecast/HourlyForecastWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct HourlyForecastWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::HourlyForecastWidgetViewModel)
    QML_NAMED_ELEMENT(HourlyForecastWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
