// SPDX-License-Identifier: MIT
#include "app/Qml/Records.h"

#include "app/ViewModels/PollenViewModel.h"

namespace Corvanel::Weather::Qml {

QVariant Records::pollenGroup(const QVariant &group) const
{
    using ViewModels::PollenGroupPointer;
    // Undefined, null and any other type all end here, so the conversion below cannot quietly
    // yield a default.
    if (group.metaType() != QMetaType::fromType<PollenGroupPointer>())
        return QVariant::fromValue(nullptr);
    const PollenGroupPointer pointer = group.value<PollenGroupPointer>();
    if (!pointer)
        return QVariant::fromValue(nullptr);
    // Copies the group, so QML's value does not depend on the pointer.
    return QVariant::fromValue(*pointer);
}

} // namespace Corvanel::Weather::Qml
