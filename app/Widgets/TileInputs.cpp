// SPDX-License-Identifier: MIT
#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

TileInputs::HourlyList TileInputs::HourlyPoints(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<HourlyList>())
        return value.value<HourlyList>();
    return {};
}

} // namespace Corvanel::Weather::Widgets
