// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Time/IWaiter.h"

#include <memory>

namespace Corvanel::Platform {

// Real time (steady clock); sleeps on a condition variable woken by the token.
class SystemWaiter final : public IWaiter {
public:
    static std::shared_ptr<IWaiter> Instance();
    bool Wait(std::chrono::milliseconds duration, const CancellationToken &token) override;
};

} // namespace Corvanel::Platform
