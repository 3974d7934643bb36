// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/Brush.h"

#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// The shared brush as QML reads it (Theme.brush(key).color); the resources stay free of QtQml.
struct BrushForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Ui::Brush)
    QML_NAMED_ELEMENT(Brush)
    QML_UNCREATABLE("Brushes come from Theme.brush.")
};

} // namespace Corvanel::Ui
