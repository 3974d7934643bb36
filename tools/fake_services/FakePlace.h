// SPDX-License-Identifier: MIT
#pragma once

#include "tools/fake_services/FakeAnswer.h"

#include <optional>
#include <string>

namespace Corvanel::Tools {

// A coordinate pair read from a request, with the rough time zone the fake gives it.
struct FakePlace {
    double Latitude = 0;
    double Longitude = 0;
    int UtcOffsetSeconds = 0;

    // Reads two query values as decimal degrees (whole text, finite, in range). On failure
    // `error` names the problem and nothing is returned.
    static std::optional<FakePlace> FromQuery(const FakeQuery &query, const std::string &latitudeKey,
                                              const std::string &longitudeKey, std::string &error);
    static std::optional<double> ParseNumber(const std::string &text);
};

} // namespace Corvanel::Tools
