// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"

#include <chrono>

namespace Corvanel::Platform {

// Waiting as a seam, so loops with pauses run in virtual time under test.
class IWaiter {
public:
    virtual ~IWaiter() = default;
    // Blocks for duration, or until the token fires or its deadline passes.
    // Returns true when cancelled (also when the token was cancelled on entry).
    virtual bool Wait(std::chrono::milliseconds duration, const CancellationToken &token) = 0;
};

} // namespace Corvanel::Platform
