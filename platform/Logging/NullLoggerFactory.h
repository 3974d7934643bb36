// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILoggerFactory.h"
#include "platform/Logging/NullLogger.h"

namespace Corvanel::Platform {

// Gives each category the same shared NullLogger instance, so code that needs a factory can run
// without logging.
class NullLoggerFactory final : public ILoggerFactory {
public:
    std::shared_ptr<ILogger> CreateLogger(const QString &) override { return NullLogger::Instance(); }
};

} // namespace Corvanel::Platform
