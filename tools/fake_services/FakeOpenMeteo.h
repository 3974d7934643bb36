// SPDX-License-Identifier: MIT
#pragma once

#include "tools/fake_services/FakeAnswer.h"

#include <chrono>

namespace Corvanel::Tools {

// Answers of the forecast ("/v1/forecast"), archive ("/v1/archive") and air-quality
// ("/v1/air-quality") hosts. Each answers exactly the variables its request names in
// "current", "hourly" and "daily", with the envelope and the unit blocks, and refuses an
// unknown variable or a bad coordinate, date or day count with 400 and
// {"error": true, "reason": ...} as the real service does.
class FakeOpenMeteo {
public:
    static FakeAnswer Forecast(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    static FakeAnswer Archive(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    static FakeAnswer AirQuality(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
};

} // namespace Corvanel::Tools
