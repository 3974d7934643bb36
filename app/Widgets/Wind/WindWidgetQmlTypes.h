// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Wind/WindWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct WindWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::WindWidgetViewModel)
    QML_NAMED_ELEMENT(WindWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
