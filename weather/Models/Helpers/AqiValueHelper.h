// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Helpers {

// Band name and health text of a US EPA Air Quality Index value.
class AqiValueHelper
{
public:
    // Never null: "Unknown" for no value.
    static QString GetAqiValueDescription(std::optional<int> value);
    // Never null: "Air quality is unknown." for no value.
    static QString GetAqiValueDetails(std::optional<int> value);

    AqiValueHelper() = delete;
};

} // namespace Corvanel::Weather::Models::Helpers
