// SPDX-License-Identifier: MIT
#include "platform/Logging/NullLogger.h"

namespace Corvanel::Platform {

// Provides one shared discarding logger, created on first use, and substitutes it for an empty
// pointer so callers can log without null checks.
std::shared_ptr<ILogger> NullLogger::Instance() {
    static const std::shared_ptr<ILogger> instance = std::make_shared<NullLogger>();
    return instance;
}

std::shared_ptr<ILogger> NullLogger::OrNull(std::shared_ptr<ILogger> logger) {
    return logger ? std::move(logger) : Instance();
}

} // namespace Corvanel::Platform
