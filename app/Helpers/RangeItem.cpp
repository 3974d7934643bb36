// SPDX-License-Identifier: MIT
#include "app/Helpers/RangeItem.h"

namespace Corvanel::Weather::Models {

// Moves its by-value arguments into the members; the length of range is not checked.
RangeItem::RangeItem(QString label, QList<double> range, QString brushKey)
    : label_(std::move(label)), range_(std::move(range)), brushKey_(std::move(brushKey)) {}

} // namespace Corvanel::Weather::Models
