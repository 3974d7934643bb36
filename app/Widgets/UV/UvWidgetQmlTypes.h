// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/UV/UvWidgetViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// The tile's view model as its layout sees it; the view model itself stays free of QtQml.
struct UvWidgetViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Widgets::UvWidgetViewModel)
    QML_NAMED_ELEMENT(UvWidgetViewModel)
    QML_UNCREATABLE("Created by its tile.")
};

} // namespace Corvanel::Weather::Widgets
