// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/DailyForecast/DailyForecastWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct DailyForecastWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::DailyForecastWidgetViewModel)
    QML_NAMED_ELEMENT(DailyForecastWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
