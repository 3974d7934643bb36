// SPDX-License-Identifier: MIT
#pragma once

#include "tools/fake_services/FakeAnswer.h"

#include <chrono>

namespace Corvanel::Tools {

// Answers of the sun-and-moon host ("/json?lat=&lng=", times such as "7:05:32 AM", day length
// "9:41:07", phase names such as "Waxing Gibbous") and of the astronomy host
// ("/v2/astronomy?apiKey=&lat=&long=", 24-hour "HH:mm" times; a missing key or one beginning
// with "bad" is refused with 401, as the service does). Both answer for the place's local day.
class FakeAstronomy {
public:
    static FakeAnswer SunriseSunset(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    static FakeAnswer Astronomy(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
};

} // namespace Corvanel::Tools
