// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <vector>

// The value kinds of the Open-Meteo series. A series member that is null (key absent or JSON
// null) stays distinct from an empty one; entries may be null.
namespace Corvanel::Weather::Models::Services::OpenMeteo::Base {

using NullableDoubleArray = std::optional<std::vector<std::optional<double>>>;
using NullableInt32Array = std::optional<std::vector<std::optional<int>>>;
using StringArray = std::optional<std::vector<QString>>;
// The daily block's lists; on the wire the same JSON arrays.
using ListNullableDouble = NullableDoubleArray;
using ListString = StringArray;

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::Base
