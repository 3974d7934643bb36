// SPDX-License-Identifier: MIT
#pragma once

#include "tools/fake_services/FakeAnswer.h"

#include <chrono>
#include <optional>
#include <string>

namespace Corvanel::Tools {

// Answers of the pollen host ("/v1/pollen?lon=&lat=&dt=&forecast_days=" with the key in the
// "x-api-key" header): no key gives 401, a key beginning with "bad" 403, as the service does.
// Six species (alder, birch, oak, grass, ragweed, mugwort) with seasonal values in grains/m³.
class FakePollen {
public:
    static FakeAnswer Forecast(const FakeQuery &query, const std::optional<std::string> &apiKey,
                               std::chrono::sys_seconds nowUtc);
};

} // namespace Corvanel::Tools
