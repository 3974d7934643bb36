// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Time/FakeClock.h"
#include "platform/Time/IWaiter.h"

#include <memory>

namespace Corvanel::Platform {

// Waits in the virtual time of a FakeClock: returns once the clock has moved by the duration,
// or at once when the token fires (a token's deadline is still real, steady-clock time).
class FakeWaiter final : public IWaiter {
public:
    explicit FakeWaiter(std::shared_ptr<FakeClock> clock);
    bool Wait(std::chrono::milliseconds duration, const CancellationToken &token) override;

private:
    std::shared_ptr<FakeClock> clock_;
};

} // namespace Corvanel::Platform
