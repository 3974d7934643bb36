// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Humidity/HumidityWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct HumidityWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::HumidityWidgetViewModel)
    QML_NAMED_ELEMENT(HumidityWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

// The gauge's series as a value the layout reads (Series.Value, Series.Label, the colours).
struct HumidityGaugeSeriesForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::HumidityGaugeSeries)
    QML_VALUE_TYPE(humidityGaugeSeries)
    QML_UNCREATABLE("Built by the view model.")
};

} // namespace Corvanel::Weather::Widgets
